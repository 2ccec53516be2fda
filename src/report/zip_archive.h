// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ZIP archive of stored (uncompressed) entries, as an OpenDocument file is one: its first entry
// "mimetype" must be stored, and the others may be. Written whole into memory.
//
//   std::string zip = StoredZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, ...});

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kirvos {

// The archive of the entries (name, bytes) in their order. Names are ASCII paths with "/".
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries);

// CRC-32 (IEEE 802.3, as ZIP uses it) of bytes.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace kirvos
