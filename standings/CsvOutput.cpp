#include "CsvOutput.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace zeltir::standings {
namespace {

// Records are gathered into blocks of about this size, each written with one call.
constexpr std::size_t kBlockSize = std::size_t{1} << 16;
constexpr std::size_t kFirstBlockSize = std::size_t{1} << 12;

// The first characters that make a spreadsheet read a cell as a formula, or trim its way to
// one. Names, class and school are whatever a participant typed. A table, as every cell is
// asked.
constexpr std::array<bool, 256> kFormulaStarts = [] {
    std::array<bool, 256> starts{};
    for (const char c : {'=', '+', '-', '@', '\t', '\r'}) {
        starts[static_cast<unsigned char>(c)] = true;
    }
    return starts;
}();

bool startsFormula(std::string_view field)
{
    return !field.empty() && kFormulaStarts[static_cast<unsigned char>(field.front())];
}

// Copies `size` bytes, from kPiece to twice that many, as a first and a last piece that overlap.
template <std::size_t kPiece> void copyTwoPieces(char* out, const char* from, std::size_t size)
{
    std::array<char, kPiece> first;
    std::array<char, kPiece> last;
    std::memcpy(first.data(), from, kPiece);
    std::memcpy(last.data(), from + size - kPiece, kPiece);
    std::memcpy(out, first.data(), kPiece);
    std::memcpy(out + size - kPiece, last.data(), kPiece);
}

// Most cells are a few dozen bytes or fewer: two overlapping pieces, each copied as whole words,
// cost less than a call. Inline always, as RecordWriter says.
[[gnu::always_inline]] inline char* copyBytes(char* out, std::string_view text)
{
    const std::size_t size = text.size();
    if (size > 32) {
        std::memcpy(out, text.data(), size);
    } else if (size >= 16) {
        copyTwoPieces<16>(out, text.data(), size);
    } else if (size >= 8) {
        copyTwoPieces<8>(out, text.data(), size);
    } else if (size >= 4) {
        copyTwoPieces<4>(out, text.data(), size);
    } else if (size > 0) {
        out[0] = text[0];
        out[size / 2] = text[size / 2];
        out[size - 1] = text[size - 1];
    }
    return out + size;
}

// A field's text, its quotes doubled, so that no text a name can hold breaks the quoted field
// it stands in; a field that a spreadsheet would evaluate starts with an apostrophe, which keeps
// it text. A field known to hold no quote is copied without looking for one. Inline always, as
// RecordWriter says.
[[gnu::always_inline]] inline char* writeFieldText(char* out, std::string_view field,
                                                   bool quoteFree)
{
    if (startsFormula(field)) {
        *out++ = '\'';
    }
    // An empty field may have no bytes at all to search or copy.
    for (const char* quote; !quoteFree && !field.empty() &&
                            (quote = static_cast<const char*>(
                                 std::memchr(field.data(), '"', field.size()))) != nullptr;) {
        const std::size_t through = static_cast<std::size_t>(quote - field.data()) + 1;
        out = std::copy_n(field.data(), through, out);
        *out++ = '"';
        field.remove_prefix(through);
    }
    return copyBytes(out, field);
}

// What closes a field and opens the next, or closes the record; each three bytes, written at once.
constexpr std::string_view kBetweenFields = "\",\"";
constexpr std::string_view kRecordEnd = "\"\r\n";
static_assert(kBetweenFields.size() == 3 && kRecordEnd.size() == 3);

char* writeThree(char* out, std::string_view three)
{
    std::memcpy(out, three.data(), 3);
    return out + 3;
}

// Records gathered in a block of memory of its own, written out when it is full.
class Block
{
  public:
    explicit Block(std::ostream& out) : out_(out), bytes_(kFirstBlockSize) {}
    ~Block() { flush(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    void append(std::string_view text)
    {
        makeRoom(text.size());
        used_ = static_cast<std::size_t>(std::copy_n(text.data(), text.size(), end()) - begin());
    }

    // Room for `size` more bytes, where the next ones go; advance() takes the end of what went.
    char* room(std::size_t size)
    {
        makeRoom(size);
        return end();
    }
    void advance(char* to) { used_ = static_cast<std::size_t>(to - begin()); }

  private:
    char* begin() { return bytes_.data(); }
    char* end() { return bytes_.data() + used_; }

    // A block grows to kBlockSize before it is first written out, so a short table costs little.
    void makeRoom(std::size_t size)
    {
        if (used_ + size <= bytes_.size()) {
            return;
        }
        if (bytes_.size() < kBlockSize) {
            bytes_.resize(std::max(2 * bytes_.size(), used_ + size));
            return;
        }
        flush();
        if (size > bytes_.size()) {
            bytes_.resize(size);
        }
    }

    void flush()
    {
        out_.write(bytes_.data(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

    std::ostream& out_;
    std::vector<char> bytes_;
    std::size_t used_ = 0;
};

// A record's cells written into the block as they are given, in column order, with the same
// setters as RowCells, so that the ranked runs are written without a row gathered first. What a
// field goes through is inline always, so that each field's code is made for what is known of it
// where it is given (its column, whether it may hold a quote, an empty text): left to itself, the
// compiler inlines some of it and not the rest, and a small change elsewhere turns that over.
class RecordWriter
{
  public:
    explicit RecordWriter(Block& block) : block_(block) {}

    [[gnu::always_inline]] void set(std::size_t column, std::string_view text)
    {
        write(column, text, false);
    }
    [[gnu::always_inline]] void setQuoteFree(std::size_t column, std::string_view text)
    {
        write(column, text, true);
    }
    [[gnu::always_inline]] void setNumber(std::size_t column, int number)
    {
        std::array<char, 12> digits;
        setQuoteFree(column, decimalText(number, digits));
    }
    std::string& ownText(std::size_t)
    {
        own_.clear();
        return own_;
    }

    [[gnu::always_inline]] void write(std::size_t column, std::string_view text, bool quoteFree)
    {
        // An apostrophe, the text with every byte a doubled quote, and what closes the field.
        char* out = block_.room(2 * text.size() + 5);
        if (column == 0) {
            *out++ = '"';
        }
        out = writeFieldText(out, text, quoteFree);
        block_.advance(writeThree(out, column + 1 < kColumnCount ? kBetweenFields : kRecordEnd));
    }

  private:
    Block& block_;
    std::string own_;
};

// The byte-order mark, the titles and then `rows` records, each written by `writeRecord`.
template <typename WriteRecord>
void writeRecords(std::ostream& out, std::size_t rows, WriteRecord writeRecord)
{
    Block block(out);
    block.append("\xef\xbb\xbf");
    RecordWriter record(block);
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        record.set(column, kColumnTitles[column]);
    }
    for (std::size_t index = 0; index < rows; ++index) {
        writeRecord(index, record);
    }
}

} // namespace

void writeCsv(std::ostream& out, const TableRows& rows)
{
    RowCells row;
    writeRecords(out, rows.size(), [&](std::size_t index, RecordWriter& record) {
        rows.fill(index, row);
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            record.write(column, row[column], row.quoteFree(column));
        }
    });
}

void writeCsv(std::ostream& out, const RankedRows& rows)
{
    writeRecords(out, rows.size(),
                 [&](std::size_t index, RecordWriter& record) { rows.fillCells(index, record); });
}

} // namespace zeltir::standings
