// Every file that declares or lists the module's exports or the system's
// functions agrees with src/interface.list: the same names, prototypes and
// attributes (format checking, no return). Names the list does not hold are
// left alone in the kit's headers (its support library), and so are the
// kit's other attributes (warnings of traps).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSource = VELK_SOURCE_DIR;

struct Prototype {
  std::string signature;             // "FILE* fopen(const char* path, const char* mode)"
  std::set<std::string> attributes;  // "printf(2,0)", "scanf(2,3)", "noreturn"
  bool operator==(const Prototype&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Prototype& p) {
  out << p.signature;
  for (const auto& attribute : p.attributes) out << " " << attribute;
  return out;
}

struct Entry {
  std::string library;
  std::string name;
  Prototype prototype;
  bool module_only = false;
};

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read " << file;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string replace(const std::string& text, const char* pattern, const char* with) {
  return std::regex_replace(text, std::regex(pattern), with);
}

// One spelling of a prototype: single spaces, "T* p", no space inside
// parentheses, ", " between parameters, the contract's type names.
std::string canonical(std::string text) {
  text = replace(text, R"(\bvelk::)", "");
  text = replace(text, R"(\b__gnuc_va_list\b)", "va_list");
  text = replace(text, R"(\s*\*\s*)", "* ");
  text = replace(text, R"(\s*([(),])\s*)", "$1");
  text = replace(text, R"(\* ([),]))", "*$1");
  text = replace(text, R"(,)", ", ");
  text = replace(text, R"(\s+)", " ");
  return replace(text, R"(^ | $)", "");
}

std::string format_attribute(const std::smatch& m, int kind, int format, int first) {
  return m[kind].str() + "(" + m[format].str() + "," + m[first].str() + ")";
}

// The end of the parenthesised list that opens at `open`.
std::size_t closing(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return text.size() - 1;
}

// Takes the attributes out of one declaration, whatever the header calls
// them, and keeps those the list describes.
std::string take_attributes(std::string text, std::set<std::string>& attributes) {
  static const std::regex macro(R"(\b(_VELK_|VELKSHIM_)(PRINTF|SCANF)\s*\(\s*(\d+)\s*,\s*(\d+)\s*\))");
  static const std::regex noreturn_macro(R"(\b(_VELK_|VELKSHIM_)NORETURN\b)");
  static const std::regex standard(R"(\[\[([^\]]*)\]\])");
  static const std::regex format(R"(\b(?:__)?format(?:__)?\s*\(\s*(?:__)?(printf|scanf)(?:__)?\s*,\s*(\d+)\s*,\s*(\d+)\s*\))");
  static const std::regex noreturn(R"(\b(?:__)?noreturn(?:__)?\b)");
  static const std::regex wrapped(R"(\b(__attribute__|__asm__|_VELK_[A-Z0-9_]+|VELKSHIM_[A-Z0-9_]+)\s*\(?)");
  std::smatch m;
  while (std::regex_search(text, m, macro)) {
    std::string kind = m[2].str() == "PRINTF" ? "printf" : "scanf";
    attributes.insert(kind + "(" + m[3].str() + "," + m[4].str() + ")");
    text = m.prefix().str() + " " + m.suffix().str();
  }
  while (std::regex_search(text, m, noreturn_macro)) {
    attributes.insert("noreturn");
    text = m.prefix().str() + " " + m.suffix().str();
  }
  while (std::regex_search(text, m, standard)) {
    const std::string inside = m[1].str();
    for (std::sregex_iterator f(inside.begin(), inside.end(), format), last; f != last; ++f)
      attributes.insert(format_attribute(*f, 1, 2, 3));
    if (std::regex_search(inside, noreturn)) attributes.insert("noreturn");
    text = m.prefix().str() + " " + m.suffix().str();
  }
  // __attribute__((...)), __asm__(...) and the other macros, with their
  // arguments: only format and noreturn inside __attribute__ count.
  while (std::regex_search(text, m, wrapped)) {
    const std::size_t start = static_cast<std::size_t>(m.position(0));
    std::size_t end = start + static_cast<std::size_t>(m.length(0));
    if (text[end - 1] == '(') {
      end = closing(text, end - 1) + 1;
      if (m[1].str() == "__attribute__") {
        const std::string inside = text.substr(start, end - start);
        for (std::sregex_iterator f(inside.begin(), inside.end(), format), last; f != last; ++f)
          attributes.insert(format_attribute(*f, 1, 2, 3));
        if (std::regex_search(inside, noreturn)) attributes.insert("noreturn");
      }
    }
    text = text.substr(0, start) + " " + text.substr(end);
  }
  return text;
}

// The function prototypes of C or C++ header files by name: comments, text
// literals, preprocessor lines and the bodies of inline functions left out.
std::map<std::string, std::vector<Prototype>> declarations(const std::vector<std::filesystem::path>& files) {
  std::map<std::string, std::vector<Prototype>> found;
  for (const auto& file : files) {
    std::string text = replace(read(file), R"(/\*[\s\S]*?\*/|//[^\n]*)", " ");
    text = replace(text, R"("(\\.|[^"\\\n])*")", "\"\"");
    text = replace(text, R"((^|\n)[ \t]*#([^\n]*\\\n)*[^\n]*)", "\n");
    std::string pieces;
    int body = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (body > 0) {
        body += c == '{' ? 1 : c == '}' ? -1 : 0;
        continue;
      }
      if (c == '{') {
        const auto before = text.find_last_not_of(" \t\n", i == 0 ? 0 : i - 1);
        if (before != std::string::npos && text[before] == ')') {
          body = 1;
          pieces += ';';
          continue;
        }
      }
      pieces += c == '{' || c == '}' ? ';' : c;
    }
    std::stringstream statements(pieces);
    static const std::regex function(R"(^([\w\s*]*[\w*])\s*\b([A-Za-z_]\w*)\s*\(([\s\S]*)\)\s*$)");
    for (std::string statement; std::getline(statements, statement, ';');) {
      // ISO C's function of the same name, the kit's own under another label.
      if (statement.find("_VELK_ISO") != std::string::npos) continue;
      std::set<std::string> attributes;
      std::string rest = take_attributes(statement, attributes);
      rest = replace(rest, R"(\b(extern\s*(""\s*)?|static\b|__inline__\b|inline\b|velk::))", " ");
      // A name in parentheses, kept so from a function-like macro: strtod.
      rest = replace(rest, R"(\(\s*([A-Za-z_]\w*)\s*\)\s*\()", " $1(");
      std::smatch m;
      if (!std::regex_match(rest, m, function) || std::regex_search(m[1].str(), std::regex(R"(\btypedef\b)")))
        continue;
      found[m[2].str()].push_back({canonical(m[1].str() + " " + m[2].str() + "(" + m[3].str() + ")"), attributes});
    }
  }
  return found;
}

const std::vector<Entry>& interface_list() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> list;
    std::stringstream text(read(kSource / "src/interface.list"));
    static const std::regex line(R"(^(VELKSHIM|VELKAPI|VELKLIBC)\s+([^;]*\b([A-Za-z_]\w*)\s*\([^;]*\));\s*(.*)$)");
    static const std::regex attribute(R"((printf|scanf)\(\s*(\d+)\s*,\s*(\d+)\s*\)|noreturn|module-only|\S+)");
    for (std::string row; std::getline(text, row);) {
      if (row.empty() || row[0] == '#') continue;
      std::smatch m;
      EXPECT_TRUE(std::regex_match(row, m, line)) << "src/interface.list: " << row;
      if (m.empty()) continue;
      Entry entry{m[1].str(), m[3].str(), {canonical(m[2].str()), {}}};
      const std::string attributes = m[4].str();
      for (std::sregex_iterator a(attributes.begin(), attributes.end(), attribute), last; a != last; ++a) {
        if ((*a)[1].matched)
          entry.prototype.attributes.insert(format_attribute(*a, 1, 2, 3));
        else if (a->str() == "module-only")
          entry.module_only = true;
        else if (a->str() == "noreturn")
          entry.prototype.attributes.insert("noreturn");
        else
          ADD_FAILURE() << "src/interface.list: unknown attribute " << a->str() << " of " << entry.name;
      }
      list.push_back(entry);
    }
    return list;
  }();
  return entries;
}

std::set<std::string> names_of(const std::set<std::string>& libraries) {
  std::set<std::string> names;
  for (const auto& entry : interface_list())
    if (libraries.count(entry.library)) names.insert(entry.name);
  return names;
}

// Each entry of the libraries is declared, every time as the list has it;
// for programs, the services of the module alone are not.
enum class Reader { module, program };

void expect_declared(const std::map<std::string, std::vector<Prototype>>& found,
                     const std::set<std::string>& libraries, Reader reader, const char* where) {
  for (const auto& entry : interface_list()) {
    if (!libraries.count(entry.library)) continue;
    if (reader == Reader::program && entry.module_only) {
      EXPECT_EQ(found.count(entry.name), 0u) << where << " declares " << entry.name;
      continue;
    }
    auto declared = found.find(entry.name);
    if (declared == found.end()) {
      ADD_FAILURE() << where << " does not declare " << entry.name;
      continue;
    }
    for (const auto& prototype : declared->second) EXPECT_EQ(prototype, entry.prototype) << where;
  }
}

std::set<std::string> keys(const std::map<std::string, std::vector<Prototype>>& found) {
  std::set<std::string> names;
  for (const auto& [name, prototypes] : found) names.insert(name);
  return names;
}

std::vector<std::filesystem::path> kit_headers() {
  std::vector<std::filesystem::path> headers;
  for (const auto& file : std::filesystem::directory_iterator(kSource / "kit/include"))
    if (file.path().extension() == ".h") headers.push_back(file.path());
  return headers;
}

TEST(InterfaceList, NamesThirtyTwoExportsAndTheSystemContract) {
  EXPECT_EQ(names_of({"VELKSHIM"}).size(), 32u);
  EXPECT_EQ(names_of({"VELKAPI", "VELKLIBC"}).size(), 15u);
  EXPECT_EQ(names_of({"VELKSHIM", "VELKAPI", "VELKLIBC"}).size(), interface_list().size()) << "a name twice";
}

TEST(InterfaceList, PublicHeaderDeclaresExactlyTheExports) {
  const auto found = declarations({kSource / "include/velkshim.h"});
  expect_declared(found, {"VELKSHIM"}, Reader::program, "velkshim.h");
  EXPECT_EQ(keys(found), names_of({"VELKSHIM"}));
}

TEST(InterfaceList, KitHeadersDeclareTheExportsAndWhatTheSystemGivesPrograms) {
  const auto found = declarations(kit_headers());
  expect_declared(found, {"VELKSHIM", "VELKAPI", "VELKLIBC"}, Reader::program, "the kit's headers");
}

TEST(InterfaceList, ModuleCodeSeesExactlyTheSystemContract) {
  const auto found = declarations({kSource / "platform/system.h", kSource / "platform/velkapi_services.h"});
  expect_declared(found, {"VELKAPI", "VELKLIBC"}, Reader::module, "platform/system.h");
  EXPECT_EQ(keys(found), names_of({"VELKAPI", "VELKLIBC"}));
}

std::set<std::string> words(const std::filesystem::path& file, const std::regex& pattern) {
  std::set<std::string> names;
  const std::string text = read(file);
  for (std::sregex_iterator m(text.begin(), text.end(), pattern), last; m != last; ++m) names.insert((*m)[1].str());
  return names;
}

// The reference's tables of the module's functions (before "Where the two
// builds differ") give one row to each export: | `PROTOTYPE` | ...
TEST(InterfaceList, ReferenceGivesEachExportARow) {
  const std::string text = read(kSource / "docs/reference.md");
  const std::string tables = text.substr(0, text.find("\n## Where the two builds differ"));
  const std::regex row(R"(\n\| `[^`(]*\b([A-Za-z_]\w*)\()");
  std::set<std::string> documented;
  for (std::sregex_iterator m(tables.begin(), tables.end(), row), last; m != last; ++m) documented.insert((*m)[1].str());
  EXPECT_EQ(documented, names_of({"VELKSHIM"})) << "docs/reference.md: a row for each export of src/interface.list";
}

// The conformance suite, which runs on both builds, calls each export
// through its import table: api.NAME(...).
TEST(InterfaceList, SuiteCallsEachExport) {
  std::string suite;
  for (const auto& file : std::filesystem::directory_iterator(kSource / "tests/conformance"))
    if (file.path().extension() == ".cpp") suite += read(file.path());
  for (const std::string& name : names_of({"VELKSHIM"}))
    EXPECT_TRUE(std::regex_search(suite, std::regex("\\." + name + "\\(")))
        << name << ": no test of tests/conformance/ calls it (as api." << name << "(...))";
}

TEST(InterfaceList, NameListsAgree) {
  const std::regex def_export(R"(\n  ([A-Za-z_]\w*))");
  const std::regex import_entry(R"(\bX\(([A-Za-z_]\w*),)");
  EXPECT_EQ(words(kSource / "tests/support/velkshim_api.h", import_entry), names_of({"VELKSHIM"}));
  EXPECT_EQ(words(kSource / "platform/win32/velkapi.def", def_export), names_of({"VELKAPI"}));
  EXPECT_EQ(words(kSource / "platform/win32/velklibc.def", def_export), names_of({"VELKLIBC"}));
}

}  // namespace
