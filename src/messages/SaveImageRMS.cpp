/*
 * Holds incoming pictures in two in-memory queues and writes them out as records in batches.
 * Queueing a picture first tests the caps of its own queue and, when they would be passed, empties
 * both queues without touching the download progress. SaveImage empties them through the same loop
 * but updates the progress as it goes.
 */
#include "messages/SaveImageRMS.h"

#include <numeric>

#include "account/UpdateImageScreen.h"
#include "messages/ObjectData.h"

void SaveImageRMS::queueImage(int16_t id, std::vector<int8_t> data) {
    if (wouldOverflow(imageQueue, data.size())) drain(false);
    imageQueue.push_back(idSaveImage{std::move(data), {}, id});
}

void SaveImageRMS::queueNamedImage(const std::string& name, std::vector<int8_t> data) {
    if (wouldOverflow(namedImageQueue, data.size())) drain(false);
    namedImageQueue.push_back(idSaveImage{std::move(data), name, 0});
}

void SaveImageRMS::SaveImage() { drain(true); }

size_t SaveImageRMS::queuedBytes(const std::deque<idSaveImage>& queue) {
    return std::accumulate(queue.begin(), queue.end(), size_t{0},
                           [](size_t sum, const idSaveImage& entry) { return sum + entry.data.size(); });
}

void SaveImageRMS::drain(bool countProgress) {
    while (!imageQueue.empty() || !namedImageQueue.empty()) {
        if (!imageQueue.empty()) {
            // The reference points into the queue, so the entry is popped only after it has been
            // written.
            const idSaveImage& entry = imageQueue.front();
            ObjectData::setToRms(entry.data, entry.id);
            imageQueue.pop_front();
        }
        if (!namedImageQueue.empty()) {
            // An early write-out happens before the expected total is known;
            // only the final one turns the queue length into progress.
            if (countProgress) {
                // The length still includes the entry about to be written: a total of 40 with 10
                // queued gives 30.
                UpdateImageScreen::downloadSaved =
                    UpdateImageScreen::downloadTotal - static_cast<int32_t>(namedImageQueue.size());
            }
            const idSaveImage& entry = namedImageQueue.front();
            ObjectData::saveImageToRmsAndroid(entry.data, entry.name);
            namedImageQueue.pop_front();
        }
    }
}

bool SaveImageRMS::wouldOverflow(const std::deque<idSaveImage>& queue, size_t incoming) {
    // With 99 pictures queued one more fits; with 100 the queues are written out first. A single
    // picture above the byte cap is still queued, after that write-out.
    return queue.size() + 1 > kMaxQueuedPictures || queuedBytes(queue) + incoming > kMaxQueuedBytes;
}
