// The one JPEG writer of both platforms: baseline, 4:4:4, Huffman tables made for each picture.
// Written here rather than by libjpeg or WIC so that a picture gives the same bytes everywhere,
// and so that every byte of the file is chosen by the maker (no fixed tables, no metadata).
#include "PictureCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace zeltir::pictures {
namespace {

// The coefficient of each zigzag position, in the natural order of the 8 × 8 block.
constexpr std::array<int, 64> kZigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The quantisation tables the JPEG standard suggests, at quality 50, in natural order.
constexpr std::array<int, 64> kLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

using Block = std::array<std::int16_t, 64>; // quantised, in zigzag order

std::array<int, 64> scaledTable(const std::array<int, 64>& base, int quality)
{
    quality = std::clamp(quality, 1, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> table{};
    for (std::size_t i = 0; i < 64; ++i) {
        table[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
    }
    return table;
}

// cos((2x + 1)uπ/16), with the factor that makes the transform orthonormal; built from cos(kπ/16)
// written out, so that both platforms hold the same numbers.
constexpr std::array<std::array<float, 8>, 8> cosineTable()
{
    constexpr std::array<double, 9> kCos = {1.0,        0.98078528, 0.92387953,
                                            0.83146961, 0.70710678, 0.55557023,
                                            0.38268343, 0.19509032, 0.0};
    std::array<std::array<float, 8>, 8> table{};
    for (int u = 0; u < 8; ++u) {
        for (int x = 0; x < 8; ++x) {
            int m = (2 * x + 1) * u % 32;
            m = m > 16 ? 32 - m : m;
            const double value =
                m > 8 ? -kCos[static_cast<std::size_t>(16 - m)] : kCos[static_cast<std::size_t>(m)];
            const double factor = u == 0 ? 0.35355339 : 0.5;
            table[static_cast<std::size_t>(u)][static_cast<std::size_t>(x)] =
                static_cast<float>(factor * value);
        }
    }
    return table;
}

Block transformed(const std::array<float, 64>& samples, const std::array<int, 64>& table)
{
    static constexpr std::array<std::array<float, 8>, 8> kCos = cosineTable();
    std::array<float, 64> rows{};
    for (std::size_t y = 0; y < 8; ++y) {
        for (std::size_t u = 0; u < 8; ++u) {
            float sum = 0;
            for (std::size_t x = 0; x < 8; ++x) {
                sum += kCos[u][x] * samples[y * 8 + x];
            }
            rows[y * 8 + u] = sum;
        }
    }
    Block block{};
    for (std::size_t k = 0; k < 64; ++k) {
        const auto natural = static_cast<std::size_t>(kZigzag[k]);
        const std::size_t v = natural / 8;
        const std::size_t u = natural % 8;
        float sum = 0;
        for (std::size_t y = 0; y < 8; ++y) {
            sum += kCos[v][y] * rows[y * 8 + u];
        }
        block[k] = static_cast<std::int16_t>(std::lround(sum / static_cast<float>(table[natural])));
    }
    return block;
}

// The bits a value takes, and its bits as JPEG writes them (a negative one less one, in its low
// bits).
int categoryOf(int value)
{
    int bits = 0;
    for (unsigned magnitude = static_cast<unsigned>(std::abs(value)); magnitude != 0;
         magnitude >>= 1) {
        ++bits;
    }
    return bits;
}

unsigned bitsOf(int value, int category)
{
    return static_cast<unsigned>(value < 0 ? value - 1 : value) & ((1u << category) - 1);
}

// Calls symbol(table, symbol) and bits(count, value) for each block of a component, in order.
template <typename Symbol, typename Bits>
void walkBlock(const Block& block, int previousDc, Symbol&& symbol, Bits&& bits)
{
    const int difference = block[0] - previousDc;
    const int dcCategory = categoryOf(difference);
    symbol(0, dcCategory);
    bits(dcCategory, bitsOf(difference, dcCategory));
    int zeros = 0;
    for (std::size_t k = 1; k < 64; ++k) {
        if (block[k] == 0) {
            ++zeros;
            continue;
        }
        for (; zeros >= 16; zeros -= 16) {
            symbol(1, 0xf0);
        }
        const int category = categoryOf(block[k]);
        symbol(1, zeros << 4 | category);
        bits(category, bitsOf(block[k], category));
        zeros = 0;
    }
    if (zeros > 0) {
        symbol(1, 0x00);
    }
}

// A Huffman table as a file carries it, and the code of each symbol.
struct HuffmanTable
{
    std::array<std::uint8_t, 16> counts{}; // symbols of each length 1 … 16
    std::vector<std::uint8_t> symbols;     // by length, in the order codes are given
    std::array<std::uint16_t, 256> code{};
    std::array<std::uint8_t, 256> length{};
};

// The shortest codes for the symbols' counts, at most 16 bits long, none of all one bits: the
// procedure of the JPEG standard's annex K.2. Within one length the symbols may take their codes
// in any order; `order` shuffles them, 0 keeping them by value.
HuffmanTable optimalTable(std::array<long, 257> frequency, unsigned order)
{
    frequency[256] = 1; // a symbol never used holds the code of all ones
    std::array<int, 257> size{};
    std::array<int, 257> next{};
    next.fill(-1);
    for (;;) {
        int first = -1;
        int second = -1;
        for (int i = 0; i <= 256; ++i) {
            const long f = frequency[static_cast<std::size_t>(i)];
            if (f == 0) {
                continue;
            }
            if (first < 0 || f <= frequency[static_cast<std::size_t>(first)]) {
                second = first;
                first = i;
            } else if (second < 0 || f <= frequency[static_cast<std::size_t>(second)]) {
                second = i;
            }
        }
        if (second < 0) {
            break;
        }
        frequency[static_cast<std::size_t>(first)] += frequency[static_cast<std::size_t>(second)];
        frequency[static_cast<std::size_t>(second)] = 0;
        for (int i = first;; i = next[static_cast<std::size_t>(i)]) {
            ++size[static_cast<std::size_t>(i)];
            if (next[static_cast<std::size_t>(i)] < 0) {
                next[static_cast<std::size_t>(i)] = second;
                break;
            }
        }
        for (int i = second; i >= 0; i = next[static_cast<std::size_t>(i)]) {
            ++size[static_cast<std::size_t>(i)];
        }
    }
    std::array<int, 33> counts{};
    for (const int s : size) {
        if (s > 0) {
            ++counts[static_cast<std::size_t>(s)];
        }
    }
    for (std::size_t i = 32; i > 16; --i) {
        while (counts[i] > 0) {
            std::size_t j = i - 2;
            while (counts[j] == 0) {
                --j;
            }
            counts[i] -= 2;
            ++counts[i - 1];
            counts[j + 1] += 2;
            --counts[j];
        }
    }
    std::size_t longest = 16;
    while (counts[longest] == 0) {
        --longest;
    }
    --counts[longest]; // the code of all ones goes with the symbol never used

    // The symbols by their first lengths, then dealt out to the lengths the limit left.
    std::vector<int> bySize;
    for (int s = 1; s <= 32; ++s) {
        for (int symbol = 0; symbol < 256; ++symbol) {
            if (size[static_cast<std::size_t>(symbol)] == s) {
                bySize.push_back(symbol);
            }
        }
    }
    HuffmanTable table;
    std::minstd_rand shuffle(order);
    std::size_t taken = 0;
    unsigned code = 0;
    for (std::size_t length = 1; length <= 16; ++length) {
        table.counts[length - 1] = static_cast<std::uint8_t>(counts[length]);
        const auto begin = bySize.begin() + static_cast<std::ptrdiff_t>(taken);
        const auto end = begin + counts[length];
        if (order != 0) {
            std::shuffle(begin, end, shuffle);
        }
        for (auto symbol = begin; symbol != end; ++symbol) {
            table.symbols.push_back(static_cast<std::uint8_t>(*symbol));
            table.code[static_cast<std::size_t>(*symbol)] = static_cast<std::uint16_t>(code++);
            table.length[static_cast<std::size_t>(*symbol)] = static_cast<std::uint8_t>(length);
        }
        taken += static_cast<std::size_t>(counts[length]);
        code <<= 1;
    }
    return table;
}

class BitWriter
{
  public:
    explicit BitWriter(std::string& out) : out_(out) {}
    void put(unsigned count, unsigned value)
    {
        for (unsigned i = count; i-- > 0;) {
            byte_ = static_cast<std::uint8_t>(byte_ << 1 | ((value >> i) & 1));
            if (++filled_ == 8) {
                flush();
            }
        }
    }
    // The last byte filled with one bits, as the standard asks.
    void finish()
    {
        while (filled_ != 0) {
            put(1, 1);
        }
    }

  private:
    void flush()
    {
        out_.push_back(static_cast<char>(byte_));
        if (byte_ == 0xff) {
            out_.push_back('\0');
        }
        byte_ = 0;
        filled_ = 0;
    }
    std::string& out_;
    std::uint8_t byte_ = 0;
    unsigned filled_ = 0;
};

void putSegment(std::string& out, unsigned char marker, const std::string& body)
{
    const std::size_t length = body.size() + 2;
    out += {'\xff', static_cast<char>(marker), static_cast<char>(length >> 8),
            static_cast<char>(length & 0xff)};
    out += body;
}

// The picture's blocks, component after component: luminance, then the two colour differences.
std::array<std::vector<Block>, 3> blocksOf(const Image& image, const std::array<int, 64>& luminance,
                                           const std::array<int, 64>& chrominance)
{
    const int across = (image.width + 7) / 8;
    const int down = (image.height + 7) / 8;
    std::array<std::vector<Block>, 3> blocks;
    std::array<std::array<float, 64>, 3> samples{};
    for (int by = 0; by < down; ++by) {
        for (int bx = 0; bx < across; ++bx) {
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    // The picture's edge repeated into a block it does not fill.
                    const auto px = static_cast<std::size_t>(std::min(bx * 8 + x, image.width - 1));
                    const auto py =
                        static_cast<std::size_t>(std::min(by * 8 + y, image.height - 1));
                    const std::uint8_t* rgb =
                        image.rgb.data() + (py * static_cast<std::size_t>(image.width) + px) * 3;
                    const float r = rgb[0];
                    const float g = rgb[1];
                    const float b = rgb[2];
                    const auto at = static_cast<std::size_t>(y * 8 + x);
                    samples[0][at] = 0.299f * r + 0.587f * g + 0.114f * b - 128;
                    samples[1][at] = -0.168736f * r - 0.331264f * g + 0.5f * b;
                    samples[2][at] = 0.5f * r - 0.418688f * g - 0.081312f * b;
                }
            }
            blocks[0].push_back(transformed(samples[0], luminance));
            blocks[1].push_back(transformed(samples[1], chrominance));
            blocks[2].push_back(transformed(samples[2], chrominance));
        }
    }
    return blocks;
}

} // namespace

std::string encodeJpeg(const Image& image, int quality, unsigned symbolOrder)
{
    if (image.width <= 0 || image.height <= 0 || image.width > 65535 || image.height > 65535) {
        throw PictureError("картинку не удалось записать как JPEG");
    }
    const std::array<int, 64> luminance = scaledTable(kLuminance, quality);
    const std::array<int, 64> chrominance = scaledTable(kChrominance, quality);
    const std::array<std::vector<Block>, 3> blocks = blocksOf(image, luminance, chrominance);

    // Each component's blocks in turn within each group of three, one table pair for luminance
    // and one for colour.
    const auto walk = [&blocks](auto&& symbol, auto&& bits) {
        std::array<int, 3> dc{};
        for (std::size_t i = 0; i < blocks[0].size(); ++i) {
            for (std::size_t c = 0; c < 3; ++c) {
                const std::size_t pair = c == 0 ? 0 : 1;
                walkBlock(
                    blocks[c][i], dc[c],
                    [&](int table, int value) {
                        symbol(pair * 2 + static_cast<std::size_t>(table), value);
                    },
                    bits);
                dc[c] = blocks[c][i][0];
            }
        }
    };
    std::array<std::array<long, 257>, 4> frequency{};
    walk([&frequency](std::size_t table,
                      int value) { ++frequency[table][static_cast<std::size_t>(value)]; },
         [](int, unsigned) {});
    std::array<HuffmanTable, 4> tables;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        tables[t] = optimalTable(frequency[t],
                                 symbolOrder == 0 ? 0 : symbolOrder * 4 + static_cast<unsigned>(t));
    }

    std::string out = "\xff\xd8";
    std::string quantisation;
    for (const auto* table : {&luminance, &chrominance}) {
        quantisation.push_back(table == &luminance ? '\0' : '\1');
        for (const int natural : kZigzag) {
            quantisation.push_back(static_cast<char>((*table)[static_cast<std::size_t>(natural)]));
        }
    }
    putSegment(out, 0xdb, quantisation);
    const auto high = [](int value) { return static_cast<char>((value >> 8) & 0xff); };
    const auto low = [](int value) { return static_cast<char>(value & 0xff); };
    putSegment(out, 0xc0,
               {'\x08', high(image.height), low(image.height), high(image.width), low(image.width),
                '\x03', '\x01', '\x11', '\x00', '\x02', '\x11', '\x01', '\x03', '\x11', '\x01'});
    std::string huffman;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // Class (DC 0, AC 1) and number (luminance 0, colour 1).
        huffman.push_back(static_cast<char>((t % 2) << 4 | t / 2));
        huffman.append(tables[t].counts.begin(), tables[t].counts.end());
        huffman.append(tables[t].symbols.begin(), tables[t].symbols.end());
    }
    putSegment(out, 0xc4, huffman);
    putSegment(out, 0xda,
               {'\x03', '\x01', '\x00', '\x02', '\x11', '\x03', '\x11', '\x00', '\x3f', '\x00'});
    BitWriter writer(out);
    walk(
        [&](std::size_t table, int value) {
            const auto symbol = static_cast<std::size_t>(value);
            writer.put(tables[table].length[symbol], tables[table].code[symbol]);
        },
        [&writer](int count, unsigned value) { writer.put(static_cast<unsigned>(count), value); });
    writer.finish();
    out += "\xff\xd9";
    return out;
}

} // namespace zeltir::pictures
