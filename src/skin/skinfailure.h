#pragma once
// Why a skin could not be used, in the words the user reads. The reader and the picture decoders
// keep their fixed English texts (tools and tests match them); the program's boxes show these.
#include <string>
#include <string_view>

namespace tlv {

// The Chinese reason for a message of SkinError or PictureError; other texts come back unchanged.
std::string skinFailureReason(std::string_view message);

} // namespace tlv
