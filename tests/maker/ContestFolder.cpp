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

maker::Image plainPicture(int width, int height, maker::Rgb colour)
{
    maker::Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool cross = x == width / 2 || y == height / 2;
            const auto shade = [cross](std::uint8_t value) {
                return static_cast<std::uint8_t>(cross ? value / 4 : value);
            };
            image.rgb.insert(image.rgb.end(),
                             {shade(colour.red), shade(colour.green), shade(colour.blue)});
        }
    }
    return image;
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeFixtureFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    writeFile(folder / "answers.txt", fixtureAnswersFile());
    const auto& slots = maker::pictureSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const maker::Rgb colour{static_cast<std::uint8_t>(40 + 9 * i),
                                static_cast<std::uint8_t>(200 - 7 * i), 120};
        const std::string name(slots[i].name);
        if (name == "stage02") {
            writeFile(folder / "stage02.jpg",
                      maker::encodeJpeg(plainPicture(1600, 1000, colour), 90));
        } else if (name == "stage03") {
            // The program's icon: a real 32 × 32 PNG with transparent parts.
            fs::copy_file(fs::path(ZELTIR_ASSETS_DIR) / "icon.png", folder / "stage03.png");
        } else if (name == "stage04") {
            writeFile(folder / "Stage04.JPG",
                      maker::encodeJpeg(
                          plainPicture(slots[i].file.width, slots[i].file.height, colour), 90));
        } else {
            writeFile(
                folder / (name + ".bmp"),
                maker::encodeBmp(plainPicture(slots[i].file.width, slots[i].file.height, colour)));
        }
    }
}

} // namespace zeltir::testing
