/*
 * Builds the organisers' sample folder. samplePictures lists a title picture, one picture per
 * stage from the kSampleStages table and a finish picture. Each entry carries its file name,
 * format, pixel size, texts, background colour and the size the program shows it at.
 * drawSamplePicture renders one entry as a framed card with three text bands. sampleAnswers writes
 * the matching answers file: a byte order mark, an instruction header, then for each stage a
 * comment with the answer's form and a placeholder line, and finally the master code line.
 */
#include "SampleFolder.h"

#include "AnswerForms.h"
#include "Canvas.h"
#include "SampleAnswers.h"

#include <algorithm>
#include <array>

namespace {

using zeltir::windowset::PictureFile;
using zeltir::windowset::PictureFormat;

// The file format and pixel size of one stage's sample picture, before any scaling by the maker.
struct SampleStage
{
    PictureFormat format;
    int width;
    int height;
};

// Each stage's sample picture's format and size: some at the size the program shows, some larger
// (scaled down), some smaller or of other proportions (centred on the background).
constexpr auto kSampleStages = std::to_array<SampleStage>({
    {PictureFormat::Jpeg, 845, 675},    {PictureFormat::Jpeg, 768, 407},
    {PictureFormat::Png, 600, 400},     {PictureFormat::Jpeg, 1152, 474},
    {PictureFormat::Png, 768, 182},     {PictureFormat::Jpeg, 800, 600},
    {PictureFormat::Jpeg, 768, 432},    {PictureFormat::Png, 583, 540},
    {PictureFormat::Jpeg, 700, 300},    {PictureFormat::Jpeg, 640, 480},
    {PictureFormat::Jpeg, 768, 394},    {PictureFormat::Png, 1024, 364},
    {PictureFormat::Jpeg, 768, 480},    {PictureFormat::Png, 500, 400},
    {PictureFormat::Jpeg, 768, 452},    {PictureFormat::Jpeg, 1024, 524},
    {PictureFormat::Png, 768, 430},     {PictureFormat::Jpeg, 768, 294},
    {PictureFormat::Bitmap24, 614, 80}, {PictureFormat::Jpeg, 768, 217},
});
// Ties the table's length to the stage count, so adding or removing a stage without a sample
// picture fails to build.
static_assert(kSampleStages.size() == zeltir::kStageCount,
              "kSampleStages in tools/content/SampleFolder.cpp: one sample picture per stage");

// The form of the stage's answer in the organisers' words.
QString formOf(int stage)
{
    // The answer's form comes from zeltir::answerForm. It is shared by the picture's description
    // and the answers file's comment line, so both always say the same thing.
    return QString::fromStdString(zeltir::answerForm(stage).description);
}

// The instructions at the top of the answers file. Every line starts with '#', which the header
// itself says the program skips.
constexpr const char* kAnswersHeader =
    "# Ответы и мастер-код зельтира. Здесь стоят ответы-образцы: замените каждый своим.\n"
    "#\n"
    "# Что изменить перед сборкой программы (zeltir-maker):\n"
    "# 1. Ответ каждого этапа, строки \"N: ответ\". Ответ - весь текст после \": \", ровно так,\n"
    "#    как его должен набрать участник: те же заглавные и строчные буквы, пробелы и знаки.\n"
    "#    Форма и длина ответа у каждого этапа свои: они написаны над его строкой и на его\n"
    "#    картинке-образце.\n"
    "# 2. Мастер-код, строка \"мастер-код: ...\": он открывает любой этап. Придумайте новый, не\n"
    "#    короче 8 знаков, для каждого зельтира свой. Код из этого образца знают все, кто\n"
    "#    видел образец: с ним, как и с общеизвестным кодом по умолчанию из описания\n"
    "#    программы, zeltir-maker программу не сделает. Об ответе-образце, оставленном\n"
    "#    на месте, он предупредит.\n"
    "# 3. Картинки title (титульный экран), stage01 ... stage20 (этапы) и finish (финиш):\n"
    "#    файлы JPEG, PNG или BMP с этими именами, не больше 100 мегапикселей.\n"
    "#\n"
    "# Храните этот файл в секрете: в нём ответы открытым текстом. Пустые строки и строки,\n"
    "# которые начинаются с #, программа пропускает.\n";

// Backgrounds are picked by position: the title gets index 0 and stage n gets n % 4. So stage 1
// gets index 1, stage 4 gets index 0, and the finish, after 20 stages, gets 21 % 4 = 1.
constexpr std::array kBackgrounds{QColor(0xe8, 0xf1, 0xfb), QColor(0xfd, 0xf1, 0xdc),
                                  QColor(0xe6, 0xf4, 0xea), QColor(0xf6, 0xe8, 0xf3)};

// The switch names every format. Jpeg and Icon both fall through to ".jpg" after it.
QString extensionOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bitmap24:
        return QStringLiteral(".bmp");
    case PictureFormat::Png:
        return QStringLiteral(".png");
    case PictureFormat::Jpeg:
    case PictureFormat::Icon:
        break;
    }
    return QStringLiteral(".jpg");
}

QSize sizeOf(const PictureFile& file)
{
    return {file.width, file.height};
}

} // namespace

QList<SamplePicture> samplePictures()
{
    using zeltir::windowset::kFinishPicture;
    using zeltir::windowset::kStagePictures;
    using zeltir::windowset::kTitlePicture;
    QList<SamplePicture> pictures;
    // The title sample is a 1200×700 PNG; its shown size is the program's title picture size.
    pictures.append({QStringLiteral("title.png"),
                     PictureFormat::Png,
                     {1200, 700},
                     QStringLiteral("Титульный экран"),
                     QStringLiteral("Первая картинка, которую видит участник"),
                     kBackgrounds[0],
                     sizeOf(kTitlePicture)});
    for (std::size_t i = 0; i < kSampleStages.size(); ++i) {
        const SampleStage& stage = kSampleStages[i];
        // The stage number is padded to two digits with '0', so i = 0 gives "stage01" and i = 19
        // gives "stage20", followed by the format's extension.
        pictures.append({QStringLiteral("stage%1").arg(i + 1, 2, 10, QLatin1Char('0')) +
                             extensionOf(stage.format),
                         stage.format,
                         {stage.width, stage.height},
                         QStringLiteral("Этап %1").arg(i + 1),
                         QStringLiteral("Ответ: ") + formOf(static_cast<int>(i + 1)),
                         kBackgrounds[(i + 1) % kBackgrounds.size()],
                         sizeOf(kStagePictures[i])});
    }
    // The finish sample is a 1280×720 JPEG and comes after all the stages.
    pictures.append({QStringLiteral("finish.jpg"),
                     PictureFormat::Jpeg,
                     {1280, 720},
                     QStringLiteral("Финиш"),
                     QStringLiteral("Картинка после последнего этапа"),
                     kBackgrounds[(kSampleStages.size() + 1) % kBackgrounds.size()],
                     sizeOf(kFinishPicture)});
    return pictures;
}

QImage drawSamplePicture(const SamplePicture& picture)
{
    // The frame's thickness grows with the picture: a 675 px tall picture gets 675 / 60 = 11 px,
    // and anything under 120 px tall gets the 2 px minimum.
    Canvas canvas(picture.size, picture.background);
    // A frame along the edge shows in the maker's preview where the picture ends and the
    // window's background begins.
    const int frame = std::max(2, picture.size.height() / 60);
    canvas.painter().setPen(QPen(palette::line, frame));
    canvas.painter().setBrush(Qt::NoBrush);
    canvas.painter().drawRect(canvas.rect().adjusted(frame / 2, frame / 2, -frame, -frame));

    // The text area keeps three frame widths from the sides and two from the top and bottom.
    const QRect inner = canvas.rect().adjusted(frame * 3, frame * 2, -frame * 3, -frame * 2);
    const int h = inner.height();
    // The heading and description each take two fifths of the inner height, and the size line
    // takes the rest. For a 600 px inner height that is 240, 240 and 120 px.
    const QRect heading(inner.left(), inner.top(), inner.width(), h * 2 / 5);
    const QRect description(inner.left(), heading.bottom(), inner.width(), h * 2 / 5);
    const QRect size(inner.left(), description.bottom(), inner.width(), h - 2 * (h * 2 / 5));
    // Each text as large as its share of the picture allows, up to a size that reads well.
    const auto fitted = [&](const QRect& box, const QString& text, Face face, qreal share,
                            int largest, const QColor& colour) {
        // The font size is the box's height times its share, capped at the largest size. For
        // example, a 240 px heading box gives 168 px, which is capped at 80.
        canvas.drawFittedText(box, text, face, std::min(largest, int(box.height() * share)), colour,
                              Qt::AlignCenter);
    };
    fitted(heading, picture.heading, Face::SansBold, 0.7, 80, palette::ink);
    fitted(description, picture.description, Face::Sans, 0.5, 32, palette::ink);
    fitted(size,
           QStringLiteral("Размер в окне программы: %1 × %2")
               .arg(picture.shownSize.width())
               .arg(picture.shownSize.height()),
           Face::Sans, 0.6, 20, palette::muted);
    return canvas.finish();
}

QByteArray sampleAnswers()
{
    // The UTF-8 byte order mark comes first, ahead of the header.
    QByteArray text = "\xef\xbb\xbf";
    text += kAnswersHeader;
    for (std::size_t i = 0; i < kSampleStages.size(); ++i) {
        // The first arg() fills both %1 markers with the stage number; the second fills %2 with
        // the form and %3 with that stage's placeholder answer. For stage 1 this gives a "# Этап
        // 1: …" comment line followed by "1: …".
        text += QStringLiteral("\n# Этап %1: %2\n%1: %3\n")
                    .arg(i + 1)
                    .arg(formOf(static_cast<int>(i + 1)),
                         QString::fromUtf8(
                             zeltir::kSamplePlaceholders[i].data(),
                             static_cast<qsizetype>(zeltir::kSamplePlaceholders[i].size())))
                    .toUtf8();
    }
    // The master code line goes last, after every stage.
    text += QByteArrayLiteral("\n# Мастер-код: открывает любой этап вместо его ответа.\n") +
            "мастер-код: " +
            QByteArray(zeltir::kSampleMasterCode.data(),
                       static_cast<qsizetype>(zeltir::kSampleMasterCode.size())) +
            "\n";
    return text;
}
