/*
 * Writes encoded picture bytes to the record store, one record per picture, under a prefixed name.
 */
#include "messages/ObjectData.h"

#include "platform/CRes.h"

void ObjectData::setToRms(const std::vector<int8_t>& data, int16_t id) {
    CRes::saveRMS("SUB_image" + std::to_string(id), data);
}

void ObjectData::saveImageToRmsAndroid(const std::vector<int8_t>& data, const std::string& name) {
    CRes::saveRMS("Main_Image_" + name, data);
}
