/*
 * Builds the fixtures of a contest folder: the text of answers.txt, plain test pictures, JPEGs
 * carrying an EXIF orientation, and the whole folder on disk. writeFixtureFolder ties the pieces
 * together. It writes answers.txt from fixtureAnswersFile, then writes one picture for each slot
 * of maker::pictureSlots. For most slots it encodes a plainPicture as BMP. Stage 2 gets a JPEG,
 * stage 4 a JPEG wrapped by withExifOrientation, and stage 3 a copy of the program's icon.
 */
#include "ContestFolder.h"

#include "ContestPictures.h"
#include "PictureCodec.h"

#include <fstream>

namespace zeltir::testing {

namespace fs = std::filesystem;

std::string fixtureAnswersFile()
{
    std::string file = "# Ответы конкурса-образца\n\n";
    for (std::size_t i = 0; i < kFixtureAnswers.size(); ++i) {
        file += std::to_string(i + 1) + ": " + std::string(kFixtureAnswers[i]) + "\n";
    }
    return file + "мастер-код: " + std::string(kFixtureMasterCode) + "\n";
}

pictures::Image plainPicture(int width, int height, pictures::Rgb colour)
{
    pictures::Image image{width, height, {}};
    // Pixels are appended row by row, three bytes each (red, green, blue), so rgb ends up with
    // width × height × 3 bytes.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The cross is the one middle column and the one middle row; for a 4 × 3 picture these
            // are column 2 and row 1.
            const bool cross = x == width / 2 || y == height / 2;
            const auto shade = [cross](std::uint8_t value) {
                // Pixels on the cross keep a quarter of each channel, so (90, 120, 150) becomes
                // (22, 30, 37).
                return static_cast<std::uint8_t>(cross ? value / 4 : value);
            };
            image.rgb.insert(image.rgb.end(),
                             {shade(colour.red), shade(colour.green), shade(colour.blue)});
        }
    }
    return image;
}

std::string exifOrientationBlock(int orientation, bool bigEndian)
{
    // Writes the low `bytes` bytes of value, most significant first for Motorola order and least
    // significant first for Intel order; for example, 42 in two bytes is 00 2A or 2A 00.
    const auto number = [bigEndian](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
            text.push_back(static_cast<char>((value >> shift) & 0xff));
        }
        return text;
    };
    // A TIFF header, then the first directory at offset 8 with two entries: a resolution unit
    // (inches) before the orientation, as cameras write more than the one tag.
    return std::string(bigEndian ? "MM" : "II") + number(42, 2) + number(8, 4) + number(2, 2) +
           number(0x0128, 2) + number(3, 2) + number(1, 4) + number(2, 2) + number(0, 2) +
           number(0x0112, 2) + number(3, 2) + number(1, 4) +
           number(static_cast<std::uint32_t>(orientation), 2) + number(0, 2) + std::string(4, '\0');
}

std::string withExifOrientation(const std::string& jpeg, int orientation, bool bigEndian)
{
    const std::string body =
        std::string("Exif\0\0", 6) + exifOrientationBlock(orientation, bigEndian);
    // The segment length counts its own two bytes but not the marker. The 6-byte "Exif" prefix
    // plus the 38-byte block gives a body of 44 bytes and a length of 46.
    const auto length = static_cast<std::uint32_t>(body.size() + 2);
    const std::string segment = std::string("\xff\xe1") + static_cast<char>(length >> 8) +
                                static_cast<char>(length & 0xff) + body;
    // The APP1 segment goes right after the two-byte JPEG start marker, ahead of every segment of
    // the encoded file.
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    // Binary mode writes the bytes unchanged, with no line-end translation, and replaces any file
    // already there.
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeFixtureFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    writeFile(folder / "answers.txt", fixtureAnswersFile());
    const auto& slots = maker::pictureSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Each slot gets its own colour: slot 0 is (40, 200, 120) and slot 1 is (49, 193, 120).
        const pictures::Rgb colour{static_cast<std::uint8_t>(40 + 9 * i),
                                   static_cast<std::uint8_t>(200 - 7 * i), 120};
        const std::string name(slots[i].name);
        if (name == "stage02") {
            writeFile(folder / "stage02.jpg",
                      pictures::encodeJpeg(plainPicture(1600, 1000, colour), 90));
        } else if (name == "stage03") {
            // The program's icon: a real 32 × 32 PNG with transparent parts.
            fs::copy_file(fs::path(ZELTIR_ASSETS_DIR) / "icon.png", folder / "stage03.png");
        } else if (name == "stage04") {
            // As a phone stores a photo taken upright: on its side, with the turn in EXIF.
            writeFile(folder / "Stage04.JPG",
                      withExifOrientation(
                          pictures::encodeJpeg(
                              plainPicture(slots[i].file.height, slots[i].file.width, colour), 90),
                          6, false));
        } else {
            writeFile(folder / (name + ".bmp"),
                      pictures::encodeBmp(
                          plainPicture(slots[i].file.width, slots[i].file.height, colour)));
        }
    }
}

} // namespace zeltir::testing
