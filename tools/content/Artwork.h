#pragma once

#include <QImage>
#include <QJsonObject>

// The pictures around the puzzles. Each takes its texts from the description's "title" or
// "finish" object; throws ContentError when one is missing.
QImage drawTitleArt(const QJsonObject& title);
QImage drawFinishArt(const QJsonObject& finish);
// The application icon, 32 × 32 with a transparent surround.
QImage drawIcon();
