#pragma once

#include "Pictures.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The organisers' sample folder: a plain picture for the title, each stage and the finish, each
// naming its place and, for a stage, the form its answer must have, and an answers.txt of
// placeholder answers in those forms. The pictures come at sizes and in formats of every kind
// the maker takes, so that its fitting shows on the sample itself.

struct SamplePicture
{
    QString fileName;
    zeltir::windowset::PictureFormat format;
    QSize size;
    QString heading;
    QString description;
    QColor background;
    // The size the program shows the picture at.
    QSize shownSize;
};

QList<SamplePicture> samplePictures();
QImage drawSamplePicture(const SamplePicture& picture);
// The sample's answers.txt, UTF-8 with a byte order mark.
QByteArray sampleAnswers();
