#include "ResultInputCheck.h"

#include "IoError.h"
#include "ResultFile.h"
#include "ResultLine.h"
#include "Windows1251.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <vector>

namespace zeltir::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFieldCount = 6;

// The line's pieces as the file must hold them, spelled here in Windows-1251: they are this
// check's oracle, so it never reads the definitions it checks.
constexpr std::string_view kSeparator = "  ";
constexpr std::string_view kStagePiece = "  \xdd\xf2\xe0\xef \xb9";
constexpr std::string_view kTimePiece = "  \xc2\xf0\xe5\xec\xff: ";
constexpr std::string_view kNotStartedTail =
    " - \xc7\xe5\xeb\xfc\xf2\xe8\xf0 \xed\xe5 \xed\xe0\xf7\xe0\xf2";

std::vector<std::string> splitFields(std::string_view input)
{
    std::vector<std::string> fields;
    while (fields.size() + 1 < kFieldCount) {
        const std::size_t end = input.find('\xff');
        if (end == std::string_view::npos) {
            break;
        }
        fields.emplace_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    fields.emplace_back(input);
    fields.resize(kFieldCount);
    return fields;
}

std::string withoutLineBreaks(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The Windows-1251 bytes of text made of ASCII and the Cyrillic letters А..я, Ё and ё, worked
// out without the encoder; false for any other text.
bool plainCyrillic(std::string_view utf8, std::string& out)
{
    out.clear();
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        if ((byte & 0xe0) != 0xc0 || at + 1 == utf8.size()) {
            return false;
        }
        const auto next = static_cast<unsigned char>(utf8[++at]);
        if ((next & 0xc0) != 0x80) {
            return false;
        }
        const unsigned code = (byte & 0x1fu) << 6 | (next & 0x3fu);
        if (code >= 0x410 && code <= 0x44f) {
            out += static_cast<char>(0xc0 + (code - 0x410));
        } else if (code == 0x401 || code == 0x451) {
            out += code == 0x401 ? '\xa8' : '\xb8';
        } else {
            return false;
        }
    }
    return true;
}

// One field as the line must carry it: line breaks made spaces, then encoded on its own; in this
// check's own bytes when the field is plain Cyrillic, by the encoder otherwise.
std::string expectedField(const std::string& field, std::string& violation)
{
    const std::string text = withoutLineBreaks(field);
    std::string expected;
    if (plainCyrillic(text, expected)) {
        return expected;
    }
    expected = toWindows1251(text);
    if (expected.size() > text.size()) {
        violation = "a field grew in the encoding";
    }
    return expected;
}

std::string checkLine(const std::vector<std::string>& fields, std::string& record)
{
    const ParticipantFields participant{fields[1], fields[2], fields[0]};
    const Progress progress{fields[3], fields[4], fields[5]};
    const std::string encoded = toWindows1251(ResultLine(participant, progress));
    record = encoded + "\r\n";

    std::string violation;
    std::string expected = expectedField(fields[1], violation);
    expected += kSeparator;
    expected += expectedField(fields[2], violation);
    expected += kSeparator;
    expected += expectedField(fields[0], violation);
    if (fields[3] == "0") {
        expected += kNotStartedTail;
    } else {
        expected += kStagePiece;
        expected += expectedField(fields[3], violation);
        expected += kTimePiece;
        expected += expectedField(fields[4], violation) + " " + expectedField(fields[5], violation);
    }
    if (!violation.empty()) {
        return violation;
    }
    if (encoded.find_first_of("\r\n") != std::string::npos) {
        return "a line break inside the line";
    }
    if (encoded.find('\x98') != std::string::npos) {
        return "a byte Windows-1251 does not define";
    }
    if (encoded != expected) {
        return "the line is not its pieces, each encoded on its own";
    }
    return "";
}

// The name the school's file must have, worked out byte by byte as this check's own oracle.
std::string expectedName(const std::string& school)
{
    std::string name = "res_loc_";
    for (const char c : school) {
        name += c == '\\' || c == '/' || c == ':' ? '_' : c;
    }
    return name + ".txt";
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The file lands as the only entry of the folder, holding the record, or the name is refused.
std::string checkWrite(const fs::path& folder, const std::string& name, const std::string& record)
{
    const bool nameFits = name.find('\0') == std::string::npos && name.size() <= NAME_MAX;
    try {
        appendRecord({folder, std::chrono::milliseconds(0)}, name, record);
    } catch (const IoError& error) {
        if (nameFits) {
            return "a name that fits was refused: " + error.reportText();
        }
        if (error.code() != kInvalidFileName || error.reportText() != "Invalid filename.") {
            return "a name that does not fit gave " + error.reportText();
        }
        return fs::is_empty(folder) ? "" : "a refused name left a file";
    }
    if (!nameFits) {
        return "a name that does not fit was written";
    }
    std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    std::string violation;
    if (entries.size() != 1 || entries.front().filename() != name) {
        violation = "the file is not the one component the name says";
    } else if (readFile(entries.front()) != record) {
        violation = "the file does not hold exactly the record";
    }
    for (const fs::path& entry : entries) {
        fs::remove_all(entry);
    }
    return violation;
}

} // namespace

std::string resultInputViolation(std::string_view input, const fs::path& folder)
{
    const std::vector<std::string> fields = splitFields(input);
    std::string record;
    std::string violation = checkLine(fields, record);
    const std::string name = ResultFileName(fields[0]);
    if (violation.empty() && name != expectedName(fields[0])) {
        violation = "the file name is not \"res_loc_\" + school + \".txt\" with \\ / : made _";
    }
    if (violation.empty()) {
        violation = checkWrite(folder, name, record);
    }
    return violation;
}

} // namespace zeltir::testing
