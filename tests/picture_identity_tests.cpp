// Each picture shows what its image box stands for: a grade picture its
// mark, read from the built JPEG's pixels, and every other picture a text of
// its own, read from its SVG source. The window's picture checks compare the
// window with the same built pictures, so a picture swapped for another at
// its source would pass them unseen.
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

// For each picture but the grade pictures, a text it prints that no other
// picture prints.
struct Printed {
    const char *picture;
    const char *text; // UTF-8
};
const Printed kPrinted[] = {
    {"Image1_0", "ПО ФИЗИКЕ"},
    {"Image2", "простой уровень"},
    {"Image3", "средний уровень"},
    {"Image4", "сложный уровень"},
    {"Image5", "«…недалеко"},
    {"Image6", "а масса мяча – 200 г…»"},
    {"Image7", "столкнулись…»"},
    {"Image8", "вентилятора, если"},
    {"Image9", "«…колебания"},
    {"Image10", "«…кроме меня, волна"},
    {"Image11", "радиоволн?»"},
    {"Image12", "написал, что"},
    {"Image13", "1,00728 а.е.м."},
    {"Image14", "вопросительного"},
    {"Image15", "время встречи"},
    {"Image16", "k=500 Н/м"},
    {"Image17", "Масса лодки и охотника – 250 кг"},
    {"Image18", "Жесткость - 1 кН/м"},
    {"Image19", "«…период его"},
    {"Image20", "«…скорость звука"},
    {"Image21", "400 тыс.км"},
    {"Image22", "T=0,61 года"},
    {"Image23", "«…сколько ядер"},
    {"Image24", "получится в"},
    {"Image25", "график движения"},
    {"Image26", "Масса автомобиля - 1,5т"},
    {"Image27", "масса тележки – 20 кг"},
    {"Image28", "V=10 м/с"},
    {"Image29", "время колебаний одинаковое"},
    {"Image30", "«…погромче!!!»"},
    {"Image31", "«…глубина разведки при"},
    {"Image32", "планеты…»"},
    {"Image33", "«…докладываю: за 8"},
    {"Image34", "энергия. Сколько?"},
    {"Image39", "Результат"},
};

// The texts an SVG picture prints: each <text> element's characters with
// those of its <tspan>s, white space folded as librsvg shows it.
QStringList printedTexts(const QString &file, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return {};
    }
    QXmlStreamReader xml(&f);
    QStringList texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    if (xml.hasError())
        *error = xml.errorString();
    return texts;
}

bool prints(const QStringList &texts, const QString &wanted)
{
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return t.contains(wanted); });
}

// The heading and the digit are flat red (255,0,0), blurred a little by the JPEG.
bool isRed(QRgb c) { return qRed(c) > 160 && qGreen(c) < 100 && qBlue(c) < 100; }

// A mask: white where something is, black elsewhere.
bool isSet(const QImage &mask, int x, int y) { return qGray(mask.pixel(x, y)) > 127; }

// The red digit below the heading, cut to its bounding box. Rows with red
// in them form two blocks, the heading's and, below a gap, the digit's.
QImage digitMask(const QImage &picture)
{
    auto redRow = [&](int y) {
        int n = 0;
        for (int x = 0; x < picture.width(); ++x)
            n += isRed(picture.pixel(x, y));
        return n >= 3; // a red speck of the background is no stroke
    };
    int y = 0;
    while (y < picture.height() && !redRow(y)) // above the heading
        ++y;
    while (y < picture.height() && redRow(y)) // the heading
        ++y;
    QRect box;
    for (; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isRed(picture.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    for (int my = 0; my < box.height(); ++my)
        for (int mx = 0; mx < box.width(); ++mx)
            if (isRed(picture.pixel(box.left() + mx, box.top() + my)))
                mask.setPixel(mx, my, qRgb(255, 255, 255));
    return mask;
}

// A digit in Liberation Sans Bold, leaning a little to the right as the
// painted digits do, stretched to fill the given size.
QImage drawnDigit(int digit, QSize size)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(200);
    QPainterPath upright;
    upright.addText(0, 0, font, QString::number(digit));
    // Its top a tenth of its height to the right.
    const QPainterPath path = QTransform(1, 0, -0.1, 1, 0, 0).map(upright);
    const QRectF glyph = path.boundingRect();
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / glyph.width(), size.height() / glyph.height());
    p.translate(-glyph.topLeft());
    p.fillPath(path, Qt::white);
    return image;
}

// For every pixel of a mask, how far the nearest set pixel is, in thirds of
// a pixel: a two-pass chamfer distance, 3 a step across and 4 a step aslant.
std::vector<int> distanceToSet(const QImage &mask)
{
    const int w = mask.width(), h = mask.height(), far = 3 * (w + h);
    std::vector<int> d(size_t(w) * h);
    auto at = [&](int x, int y) -> int & { return d[size_t(y) * w + x]; };
    auto via = [&](int x, int y, int step) { return x >= 0 && x < w && y >= 0 && y < h ? at(x, y) + step : far; };
    for (int y = 0; y < h; ++y) // from the top left
        for (int x = 0; x < w; ++x)
            at(x, y) = isSet(mask, x, y) ? 0
                                          : std::min({far, via(x - 1, y, 3), via(x, y - 1, 3), via(x - 1, y - 1, 4),
                                                      via(x + 1, y - 1, 4)});
    for (int y = h - 1; y >= 0; --y) // from the bottom right
        for (int x = w - 1; x >= 0; --x)
            at(x, y) = std::min({at(x, y), via(x + 1, y, 3), via(x, y + 1, 3), via(x + 1, y + 1, 4),
                                 via(x - 1, y + 1, 4)});
    return d;
}

// How far the digit's red lies from the drawn digit, on average, in pixels.
qreal meanDistance(const QImage &digit, const QImage &drawn)
{
    const std::vector<int> toDrawn = distanceToSet(drawn);
    qint64 sum = 0, count = 0;
    for (int y = 0; y < digit.height(); ++y)
        for (int x = 0; x < digit.width(); ++x)
            if (isSet(digit, x, y)) {
                sum += toDrawn[size_t(y) * digit.width() + x];
                ++count;
            }
    return count ? qreal(sum) / count / 3 : qInf();
}

} // namespace

class PictureIdentityTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gradePictureShowsItsMark_data();
    void gradePictureShowsItsMark();
    void picturePrintsItsText_data();
    void picturePrintsItsText();

private:
    QHash<QString, QStringList> printed; // by picture, from the SVG sources
};

void PictureIdentityTests::initTestCase()
{
    QFont font("Liberation Sans");
    font.setBold(true);
    const QFontInfo info(font);
    QVERIFY2(info.family() == "Liberation Sans" && info.bold(), qPrintable("the digits drawn in " + info.family()));
    for (const Printed &p : kPrinted) {
        QString error;
        printed[p.picture] = printedTexts(QString("%1/%2.svg").arg(ASSET_DIR, p.picture), &error);
        QVERIFY2(error.isEmpty(), qPrintable(QString("%1.svg: %2").arg(p.picture, error)));
    }
}

void PictureIdentityTests::gradePictureShowsItsMark_data()
{
    QTest::addColumn<int>("mark");
    for (int mark = 2; mark <= 5; ++mark)
        QTest::addRow("Image%d", 33 + mark) << mark;
}

// The big red digit below the heading "Ваша оценка -", against the digits
// 2 to 5 drawn to its size: its red lies nearest the drawn digit of its own
// mark, and clearly farther from every other.
void PictureIdentityTests::gradePictureShowsItsMark()
{
    QFETCH(int, mark);
    const QString picture = QTest::currentDataTag();
    const QImage image = QImage(QString("%1/%2.jpg").arg(ASSET_OUT, picture)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), qPrintable(picture));
    const QImage digit = digitMask(image);
    QVERIFY2(digit.width() > image.width() / 4 && digit.height() > image.height() / 3,
             qPrintable(QString("%1: no big red digit below the heading, only %2 x %3 pixels of red")
                            .arg(picture).arg(digit.width()).arg(digit.height())));

    QList<QPair<qreal, int>> byDistance;
    for (int d = 2; d <= 5; ++d)
        byDistance << qMakePair(meanDistance(digit, drawnDigit(d, digit.size())), d);
    std::sort(byDistance.begin(), byDistance.end());
    QStringList distances;
    for (const auto &[distance, d] : byDistance)
        distances << QString("%1: %2").arg(d).arg(distance, 0, 'f', 1);
    const QString seen = QString("%1 shows a %2 (its red from a drawn digit, in pixels on average: %3)")
                             .arg(picture).arg(byDistance[0].second).arg(distances.join(", "));
    QVERIFY2(byDistance[0].second == mark, qPrintable(QString("%1, not a %2").arg(seen).arg(mark)));
    // The painted digits are no font's: a clear lead, not an exact fit.
    QVERIFY2(byDistance[1].first >= 1.5 * byDistance[0].first, qPrintable(seen + ", too close to call"));
}

void PictureIdentityTests::picturePrintsItsText_data()
{
    QTest::addColumn<QString>("text");
    for (const Printed &p : kPrinted)
        QTest::newRow(p.picture) << QString::fromUtf8(p.text);
}

// Its text is printed by the picture and by no other, so a picture in
// another's place shows up by what it prints.
void PictureIdentityTests::picturePrintsItsText()
{
    QFETCH(QString, text);
    const QString picture = QTest::currentDataTag();
    const QStringList texts = printed.value(picture);
    QStringList printedBy; // the pictures that print the text
    for (auto it = printed.cbegin(); it != printed.cend(); ++it)
        if (prints(it.value(), text))
            printedBy << it.key();
    printedBy.sort();
    QVERIFY2(prints(texts, text),
             qPrintable(QString("%1 does not print \"%2\" (%3 does); it prints \"%4\"")
                            .arg(picture, text, printedBy.isEmpty() ? QString("no picture") : printedBy.join(", "),
                                 texts.join("\", \""))));
    QVERIFY2(printedBy == QStringList{picture},
             qPrintable(QString("\"%1\" is printed by %2: it tells no picture apart").arg(text, printedBy.join(", "))));
}

QTEST_MAIN(PictureIdentityTests)
#include "picture_identity_tests.moc"
