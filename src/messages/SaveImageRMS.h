#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "messages/idSaveImage.h"

// Pictures received from the server wait here until a map change or the end
// of the first-run download writes them as records. Main thread only.
//
// The server decides how many pictures arrive, so each queue is capped in
// entries and bytes: a picture that would pass a cap first writes out what
// is queued.
class SaveImageRMS {
public:
    static constexpr size_t kMaxQueuedPictures = 100;
    static constexpr size_t kMaxQueuedBytes = size_t{8} << 20;

    // Read freely; append only through queueImage / queueNamedImage so the
    // caps hold.
    static inline std::deque<idSaveImage> imageQueue;
    static inline std::deque<idSaveImage> namedImageQueue;

    // Appends a picture to the id queue / the named queue.
    static void queueImage(int16_t id, std::vector<int8_t> data);
    static void queueNamedImage(const std::string& name, std::vector<int8_t> data);

    // Writes out both queues, one entry of each per pass, and keeps the
    // download progress of the named pictures.
    static void SaveImage();

    // Bytes currently held by each queue.
    static size_t queuedBytes(const std::deque<idSaveImage>& queue);

private:
    static void drain(bool countProgress);
    static bool wouldOverflow(const std::deque<idSaveImage>& queue, size_t incoming);
};
