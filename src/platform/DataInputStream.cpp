/*
 * Loads a packaged asset and hands its bytes, cast to signed, to a new stream that owns them.
 */
#include "platform/DataInputStream.h"

#include "platform/ArrayCast.h"
#include "platform/unity/Resources.h"

std::optional<DataInputStream> DataInputStream::__getResourceAsStream(const std::string& path) {
    const auto asset = UnityEngine::Resources::Load<UnityEngine::TextAsset>(path);
    if (!asset) return std::nullopt;
    return DataInputStream(ArrayCast::cast(asset->bytes));
}
