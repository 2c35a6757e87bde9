// A reader for the parts of a PE32 file that the image checks look at: the
// headers, the export and import directories, the COFF symbol and string
// tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk_pe {

struct Export {
  std::string name;
  std::uint32_t ordinal;
  std::uint32_t rva;
};

struct Section {
  std::string name;
  std::uint32_t rva;
  std::uint32_t virtual_size;
  std::uint32_t raw_offset;
  std::uint32_t raw_size;
  std::uint32_t characteristics;
};

class Image {
 public:
  // Reads the whole file; `error` says what is wrong when the result is empty.
  static std::optional<Image> load(const std::string& path, std::string* error);

  const std::vector<unsigned char>& bytes() const { return bytes_; }
  std::uint16_t machine() const { return machine_; }
  std::uint16_t characteristics() const { return characteristics_; }
  std::uint32_t timestamp() const { return timestamp_; }
  std::uint32_t symbol_table() const { return symbol_table_; }
  std::uint32_t symbol_count() const { return symbol_count_; }
  std::uint32_t entry_point() const { return entry_point_; }
  // The image version of the optional header as {major, minor}.
  std::pair<std::uint16_t, std::uint16_t> image_version() const { return image_version_; }
  // Directory `index` of the optional header as {rva, size}; {0, 0} if absent.
  std::pair<std::uint32_t, std::uint32_t> directory(unsigned index) const;
  // Long section names are resolved through the string table.
  const std::vector<Section>& sections() const { return sections_; }
  // The raw bytes of the named section, or empty if there is none.
  std::optional<std::vector<unsigned char>> section_bytes(const std::string& name) const;
  // The COFF string table after the symbols: its strings in order, and the
  // offset one past its end; {{}, 0} when the file has none.
  std::pair<std::vector<std::string>, std::size_t> string_table() const;

  // The named exports with their ordinals and addresses; errors empty the list.
  std::string export_name() const;
  std::uint32_t export_ordinal_base() const;
  std::vector<Export> exports(std::string* error) const;
  // Imported names by DLL name; an import by ordinal appears as "#N".
  std::map<std::string, std::vector<std::string>> imports(std::string* error) const;
  // The address of a COFF symbol, or empty when the file has no symbol table
  // or no such symbol. A stripped image's symbols are in its debug file.
  std::optional<std::uint32_t> symbol_rva(const std::string& name) const;
  // `count` 32-bit words at `rva`, or empty if they are not all in the file.
  std::optional<std::vector<std::uint32_t>> words_at(std::uint32_t rva, unsigned count) const;

  // Whether `rva` lies in a code section: an export that points elsewhere is
  // data or a forwarder to another DLL.
  bool in_code(std::uint32_t rva) const;

 private:
  std::optional<std::uint32_t> offset_of(std::uint32_t rva) const;
  std::uint32_t u32(std::size_t offset) const;
  std::uint16_t u16(std::size_t offset) const;
  std::optional<std::uint32_t> u32_at_rva(std::uint32_t rva) const;
  std::optional<std::string> text_at_rva(std::uint32_t rva) const;
  std::string text_at(std::size_t offset) const;
  std::size_t strings_offset() const;

  std::vector<unsigned char> bytes_;
  std::uint16_t machine_ = 0;
  std::uint16_t characteristics_ = 0;
  std::uint32_t entry_point_ = 0;
  std::pair<std::uint16_t, std::uint16_t> image_version_{0, 0};
  std::uint32_t timestamp_ = 0;
  std::uint32_t symbol_table_ = 0;
  std::uint32_t symbol_count_ = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> directories_;
  std::vector<Section> sections_;
};

}  // namespace velk_pe
