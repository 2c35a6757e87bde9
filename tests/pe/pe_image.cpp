/*
 * Reads a whole PE32 file into memory, checks its headers once, and answers later queries by
 * parsing the kept bytes again on demand. load() fills every field, and the other methods are
 * const and rely on the bounds it checked. Queries by RVA go through offset_of() to a file offset
 * and then to a bounded read, while the COFF symbol and string tables are addressed by file offset
 * directly. Section order must stay that of the file, since symbols refer to sections by number.
 */
#include "pe_image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace velk_pe {
namespace {

constexpr std::uint16_t kPe32Magic = 0x10b;
constexpr std::uint32_t kOrdinalFlag = 0x80000000u;
constexpr std::uint32_t kCodeSection = 0x00000020u;
constexpr unsigned kSymbolSize = 18;

}  // namespace

// Little-endian, and 0 when the four bytes are not all in the file, so a caller that must tell a
// stored zero from a missing one checks the range first. Subtracting from the size keeps a huge
// offset from wrapping past the test.
std::uint32_t Image::u32(std::size_t offset) const {
  if (offset > bytes_.size() || bytes_.size() - offset < 4) return 0;
  return static_cast<std::uint32_t>(bytes_[offset]) | static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
}

std::uint16_t Image::u16(std::size_t offset) const {
  if (offset > bytes_.size() || bytes_.size() - offset < 2) return 0;
  return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::optional<Image> Image::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return std::nullopt;
  }
  Image image;
  image.bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const auto& b = image.bytes_;
  if (b.size() < 0x40 || b[0] != 'M' || b[1] != 'Z') {
    *error = path + " is no MZ file";
    return std::nullopt;
  }
  std::uint32_t pe = image.u32(0x3c);
  // 24 bytes are the 4-byte signature and the 20-byte COFF header, so the fixed reads up to pe +
  // 22 below stay inside the file.
  if (pe > b.size() || b.size() - pe < 24 || std::memcmp(&b[pe], "PE\0\0", 4) != 0) {
    *error = path + " has no PE signature";
    return std::nullopt;
  }
  image.machine_ = image.u16(pe + 4);
  std::uint16_t section_count = image.u16(pe + 6);
  image.timestamp_ = image.u32(pe + 8);
  // The symbol table position and count must be set before the section loop, because
  // strings_offset() needs both to resolve long section names.
  image.symbol_table_ = image.u32(pe + 12);
  image.symbol_count_ = image.u32(pe + 16);
  std::uint16_t optional_size = image.u16(pe + 20);
  image.characteristics_ = image.u16(pe + 22);
  std::size_t optional = pe + 24;
  if (optional + optional_size > b.size() || optional_size < 96 || image.u16(optional) != kPe32Magic) {
    *error = path + " has no PE32 optional header";
    return std::nullopt;
  }
  image.entry_point_ = image.u32(optional + 16);
  image.image_version_ = {image.u16(optional + 44), image.u16(optional + 46)};
  std::uint32_t directory_count = image.u32(optional + 92);
  // Bounded by the header's size as well as by the stated count: with an optional header of 224
  // bytes at most (224 - 96) / 8 = 16 entries are read, whatever the count says.
  for (std::uint32_t i = 0; i < directory_count && 96 + 8 * (i + 1) <= optional_size; ++i)
    image.directories_.emplace_back(image.u32(optional + 96 + 8 * i), image.u32(optional + 100 + 8 * i));
  std::size_t table = optional + optional_size;
  if (table + 40u * section_count > b.size()) {
    *error = path + " has a truncated section table";
    return std::nullopt;
  }
  for (unsigned i = 0; i < section_count; ++i) {
    std::size_t at = table + 40u * i;
    const char* short_name = reinterpret_cast<const char*>(&b[at]);
    // A name of exactly eight characters has no terminator, hence the bounded length.
    std::string name(short_name, strnlen(short_name, 8));
    // "/N": the name is at offset N of the string table.
    if (name.size() > 1 && name[0] == '/' && name.find_first_not_of("0123456789", 1) == std::string::npos)
      name = image.text_at(image.strings_offset() + std::stoul(name.substr(1)));
    // Follows the member order of Section, not the file's, where each size comes before its
    // address.
    image.sections_.push_back({name, image.u32(at + 12), image.u32(at + 8), image.u32(at + 20), image.u32(at + 16),
                               image.u32(at + 36)});
  }
  return image;
}

std::pair<std::uint32_t, std::uint32_t> Image::directory(unsigned index) const {
  return index < directories_.size() ? directories_[index] : std::pair<std::uint32_t, std::uint32_t>{0, 0};
}

// Only addresses backed by file data map. With rva 0x1000, raw_offset 0x400 and raw_size 0x200,
// 0x1010 gives 0x410, but 0x1200 gives nothing even if the virtual size is larger. The result is
// not compared with the file size; that is left to the callers.
std::optional<std::uint32_t> Image::offset_of(std::uint32_t rva) const {
  for (const auto& s : sections_) {
    if (rva >= s.rva && rva - s.rva < s.raw_size && rva - s.rva < std::max(s.virtual_size, s.raw_size))
      return s.raw_offset + (rva - s.rva);
  }
  return std::nullopt;
}

// Measured by virtual size, unlike offset_of(), so an address in a section's zero-filled tail
// still counts. The first section that holds the address decides.
bool Image::in_code(std::uint32_t rva) const {
  for (const auto& s : sections_)
    if (rva >= s.rva && rva - s.rva < s.virtual_size) return (s.characteristics & kCodeSection) != 0;
  return false;
}

std::optional<std::uint32_t> Image::u32_at_rva(std::uint32_t rva) const {
  auto offset = offset_of(rva);
  if (!offset || *offset + 4 > bytes_.size()) return std::nullopt;
  return u32(*offset);
}

// Needs the terminating zero: text that runs to the end of the file gives empty, where text_at()
// would return what it had gathered.
std::optional<std::string> Image::text_at_rva(std::uint32_t rva) const {
  auto offset = offset_of(rva);
  if (!offset) return std::nullopt;
  std::string text;
  for (std::size_t at = *offset; at < bytes_.size(); ++at) {
    if (bytes_[at] == 0) return text;
    text.push_back(static_cast<char>(bytes_[at]));
  }
  return std::nullopt;
}

std::string Image::text_at(std::size_t offset) const {
  std::string text;
  for (std::size_t at = offset; at < bytes_.size() && bytes_[at] != 0; ++at)
    text.push_back(static_cast<char>(bytes_[at]));
  return text;
}

// The string table directly follows the 18-byte symbol records: a table at 0x1000 with 10 symbols
// puts it at 0x1000 + 180 = 0x10b4.
std::size_t Image::strings_offset() const { return symbol_table_ + std::size_t{kSymbolSize} * symbol_count_; }

std::pair<std::vector<std::string>, std::size_t> Image::string_table() const {
  std::size_t start = strings_offset();
  if (symbol_table_ == 0 || start > bytes_.size() || bytes_.size() - start < 4) return {};
  // The table opens with its own size, which counts those four bytes, so a size of 4 means no
  // strings.
  std::size_t end = start + u32(start);
  std::vector<std::string> strings;
  for (std::size_t at = start + 4; at < end && at < bytes_.size(); at += strings.back().size() + 1)
    strings.push_back(text_at(at));
  return {strings, end};
}

std::optional<std::vector<unsigned char>> Image::section_bytes(const std::string& name) const {
  for (const auto& s : sections_) {
    if (s.name != name) continue;
    if (s.raw_offset > bytes_.size() || bytes_.size() - s.raw_offset < s.raw_size) return std::nullopt;
    auto begin = bytes_.begin() + s.raw_offset;
    // The smaller size drops the padding that aligns raw data: raw 0x200 and virtual 0x1a4 yield
    // 0x1a4 bytes.
    return std::vector<unsigned char>(begin, begin + std::min(s.raw_size, s.virtual_size));
  }
  return std::nullopt;
}

std::string Image::export_name() const {
  auto [rva, size] = directory(0);
  if (size == 0) return {};
  auto name = u32_at_rva(rva + 12);
  auto text = name ? text_at_rva(*name) : std::nullopt;
  return text.value_or(std::string());
}

std::uint32_t Image::export_ordinal_base() const {
  auto [rva, size] = directory(0);
  return size == 0 ? 0 : u32_at_rva(rva + 16).value_or(0);
}

std::vector<Export> Image::exports(std::string* error) const {
  auto [dir, dir_size] = directory(0);
  if (dir_size == 0) return {};
  auto base = u32_at_rva(dir + 16);
  auto function_count = u32_at_rva(dir + 20);
  auto name_count = u32_at_rva(dir + 24);
  auto functions = u32_at_rva(dir + 28);
  auto names = u32_at_rva(dir + 32);
  auto ordinals = u32_at_rva(dir + 36);
  if (!base || !function_count || !name_count || !functions || !names || !ordinals) {
    *error = "truncated export directory";
    return {};
  }
  std::vector<Export> found;
  for (std::uint32_t i = 0; i < *name_count; ++i) {
    auto name_rva = u32_at_rva(*names + 4 * i);
    auto index_offset = offset_of(*ordinals + 2 * i);
    auto name = name_rva ? text_at_rva(*name_rva) : std::nullopt;
    if (!name || !index_offset) {
      *error = "unreadable export name " + std::to_string(i);
      return {};
    }
    // Names and ordinals run in parallel; the 16-bit entry is an index into the address table,
    // without the base. With base 1, an entry of 3 means ordinal 4 and the address at functions +
    // 12.
    std::uint16_t index = u16(*index_offset);
    auto target = index < *function_count ? u32_at_rva(*functions + 4u * index) : std::nullopt;
    if (!target) {
      *error = "export " + *name + " has no address";
      return {};
    }
    found.push_back({*name, *base + index, *target});
  }
  // The list is still returned here, so a caller has to look at the error even when exports were
  // found. The error is never cleared on success.
  if (*function_count != *name_count) *error = "the address table has entries without names";
  return found;
}

std::map<std::string, std::vector<std::string>> Image::imports(std::string* error) const {
  std::map<std::string, std::vector<std::string>> found;
  auto [dir, dir_size] = directory(1);
  if (dir_size == 0) return found;
  for (std::uint32_t at = dir;; at += 20) {
    auto lookup = u32_at_rva(at);
    auto name_rva = u32_at_rva(at + 12);
    auto bound = u32_at_rva(at + 16);
    if (!lookup || !name_rva || !bound) {
      *error = "truncated import directory";
      return {};
    }
    // An all-zero descriptor ends the list; the directory's size is only tested for zero.
    if (*lookup == 0 && *name_rva == 0 && *bound == 0) return found;
    auto dll = text_at_rva(*name_rva);
    if (!dll) {
      *error = "unreadable import DLL name";
      return {};
    }
    // Several descriptors for one DLL add to the same list, and a DLL without imports still gets
    // an entry.
    auto& names = found[*dll];
    // The lookup table is preferred; the bound table stands in when a descriptor has none.
    for (std::uint32_t thunk = *lookup != 0 ? *lookup : *bound;; thunk += 4) {
      auto entry = u32_at_rva(thunk);
      if (!entry) {
        *error = "truncated import table of " + *dll;
        return {};
      }
      if (*entry == 0) break;
      // With the top bit set the low 16 bits are the ordinal: 0x80000010 becomes "#16".
      if (*entry & kOrdinalFlag) {
        names.push_back("#" + std::to_string(*entry & 0xFFFF));
        continue;
      }
      // A 16-bit hint precedes the name.
      auto name = text_at_rva(*entry + 2);
      if (!name) {
        *error = "unreadable import name in " + *dll;
        return {};
      }
      names.push_back(*name);
    }
  }
}

std::optional<std::vector<std::uint32_t>> Image::words_at(std::uint32_t rva, unsigned count) const {
  std::vector<std::uint32_t> words;
  for (unsigned w = 0; w < count; ++w) {
    auto word = u32_at_rva(rva + 4 * w);
    if (!word) return std::nullopt;
    words.push_back(*word);
  }
  return words;
}

std::optional<std::uint32_t> Image::symbol_rva(const std::string& wanted) const {
  // Proves that every record lies in the file, which the unchecked accesses to bytes_ below depend
  // on. Dividing avoids an overflowing product.
  if (symbol_table_ == 0 || symbol_count_ == 0 || symbol_table_ > bytes_.size() ||
      symbol_count_ > (bytes_.size() - symbol_table_) / kSymbolSize)
    return std::nullopt;
  for (std::uint32_t i = 0; i < symbol_count_; ++i) {
    std::size_t at = symbol_table_ + std::size_t{kSymbolSize} * i;
    std::string name;
    // Four zero bytes mark a long name, whose offset counts from the start of the string table,
    // size field included.
    if (u32(at) == 0) {
      name = text_at(strings_offset() + u32(at + 4));
    } else {
      const char* short_name = reinterpret_cast<const char*>(&bytes_[at]);
      name.assign(short_name, strnlen(short_name, 8));
    }
    // Signed, because the special section numbers are zero or negative; real ones start at 1. The
    // symbol's value is relative to its section.
    auto section = static_cast<std::int16_t>(u16(at + 12));
    if (name == wanted && section >= 1 && static_cast<unsigned>(section) <= sections_.size())
      return sections_[static_cast<unsigned>(section) - 1].rva + u32(at + 8);
    i += bytes_[at + 17];  // skip the auxiliary records
  }
  return std::nullopt;
}

}  // namespace velk_pe
