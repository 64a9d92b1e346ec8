// The built pictures and the icon, read from their bytes.
#include "control_table.h"

#include <QFile>
#include <QTest>

namespace {

struct JpegFacts {
    bool complete = false; // every header segment read, up to the image data
    bool baseline = false, progressive = false;
    int jfifMajor = -1, jfifMinor = -1, densityUnits = -1, xDensity = -1, yDensity = -1;
    int precision = -1, width = -1, height = -1;
    QList<QPair<int, int>> components; // id, sampling factors (h << 4 | v)
};

int be16(const QByteArray &b, int at) { return (quint8(b[at]) << 8) | quint8(b[at + 1]); }
int le16(const QByteArray &b, int at) { return quint8(b[at]) | (quint8(b[at + 1]) << 8); }
quint32 le32(const QByteArray &b, int at) { return quint32(le16(b, at)) | (quint32(le16(b, at + 2)) << 16); }

// Reads the header segments up to the image data. A segment that runs past
// the end of the bytes leaves the facts incomplete; nothing is read beyond it.
JpegFacts readJpeg(const QByteArray &b)
{
    JpegFacts f;
    if (b.size() < 4 || quint8(b[0]) != 0xFF || quint8(b[1]) != 0xD8)
        return f;
    int at = 2;
    while (at + 4 <= b.size() && quint8(b[at]) == 0xFF) {
        const int marker = quint8(b[at + 1]);
        const int length = be16(b, at + 2); // counts its own two bytes
        const int body = at + 4;
        const int next = at + 2 + length;
        if (length < 2 || next > b.size())
            return f;
        const int size = length - 2;
        if (marker == 0xE0 && size >= 12 && b.mid(body, 5) == QByteArray("JFIF\0", 5)) {
            f.jfifMajor = quint8(b[body + 5]);
            f.jfifMinor = quint8(b[body + 6]);
            f.densityUnits = quint8(b[body + 7]);
            f.xDensity = be16(b, body + 8);
            f.yDensity = be16(b, body + 10);
        } else if ((marker == 0xC0 || marker == 0xC2) && size >= 6) {
            (marker == 0xC0 ? f.baseline : f.progressive) = true;
            f.precision = quint8(b[body]);
            f.height = be16(b, body + 1);
            f.width = be16(b, body + 3);
            const int count = quint8(b[body + 5]);
            if (size < 6 + 3 * count)
                return f;
            for (int i = 0; i < count; ++i)
                f.components.append({quint8(b[body + 6 + 3 * i]), quint8(b[body + 7 + 3 * i])});
        } else if (marker == 0xDA) {
            f.complete = true; // entropy-coded data follows
            break;
        }
        at = next;
    }
    return f;
}

// The stored pictures' own sizes, by the numbers of their image boxes.
struct StoredSize {
    int first, last;
    QSize size;
};
const StoredSize kStoredSizes[] = {
    {1, 1, {655, 517}},   // the title picture
    {2, 4, {674, 650}},   // the level cards
    {5, 23, {710, 662}},  // the question illustrations
    {24, 24, {709, 659}}, // but medium question 10
    {25, 34, {710, 662}},
    {35, 35, {638, 576}}, // the grade pictures for 2 to 5
    {36, 36, {638, 575}},
    {37, 38, {638, 576}},
    {39, 39, {698, 662}}, // the end picture
};

QSize storedSize(int box)
{
    for (const StoredSize &s : kStoredSizes)
        if (box >= s.first && box <= s.last)
            return s.size;
    return {};
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PictureFormatTests : public QObject
{
    Q_OBJECT

private slots:
    void storedPicture_data();
    void storedPicture();
    void cutShortIsIncomplete();
    void icon();
};

void PictureFormatTests::storedPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const ControlRow &c : kControls)
        if (c.kind == ControlKind::ImageBox)
            QTest::newRow(c.name) << QString("%1/%2.jpg").arg(ASSET_OUT, assetStem(c)) << storedSize(c.number);
}

void PictureFormatTests::storedPicture()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray bytes = readFile(file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file));
    const JpegFacts j = readJpeg(bytes);
    QVERIFY(j.complete);
    QVERIFY(j.baseline);
    QVERIFY(!j.progressive);
    QCOMPARE(j.jfifMajor, 1);
    QCOMPARE(j.jfifMinor, 1);
    QCOMPARE(j.densityUnits, 1); // dots per inch
    QCOMPARE(j.xDensity, 96);
    QCOMPARE(j.yDensity, 96);
    QCOMPARE(j.precision, 8);
    QCOMPARE(QSize(j.width, j.height), size);
    // YCbCr with both colour components at half resolution each way: 4:2:0.
    const QList<QPair<int, int>> sampling{{1, 0x22}, {2, 0x11}, {3, 0x11}};
    QCOMPARE(j.components, sampling);
}

// A file cut anywhere inside its headers reads as incomplete, never as a
// picture, and the reader stays inside the bytes it has (the sanitizer build
// would catch a read past them).
void PictureFormatTests::cutShortIsIncomplete()
{
    const QByteArray whole = readFile(ASSET_OUT "/Image1_0.jpg");
    const int imageData = whole.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(imageData > 0);
    for (int cut = 0; cut <= imageData + 3; ++cut) {
        QByteArray shortened(whole.constData(), cut); // a copy of just `cut` bytes
        QVERIFY2(!readJpeg(shortened).complete, qPrintable(QString("cut at %1").arg(cut)));
    }
    QVERIFY(readJpeg(whole).complete);
}

void PictureFormatTests::icon()
{
    QFile f(ICON_FILE);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QCOMPARE(le16(b, 0), 0); // reserved
    QCOMPARE(le16(b, 2), 1); // icon, not cursor
    QCOMPARE(le16(b, 4), 1); // one image
    QCOMPARE(quint8(b[6]), quint8(32));
    QCOMPARE(quint8(b[7]), quint8(32));
    QCOMPARE(quint8(b[8]), quint8(16)); // colours
    QCOMPARE(le16(b, 12), 4);           // bits per pixel
    const int image = int(le32(b, 18));
    QCOMPARE(le32(b, image), 40u);          // BITMAPINFOHEADER
    QCOMPARE(int(le32(b, image + 4)), 32);  // width
    QCOMPARE(int(le32(b, image + 8)), 64);  // height: colour bitmap and mask
    QCOMPARE(le16(b, image + 14), 4);
    // 16 palette entries, a 4-bit colour bitmap, then a 1-bit mask that must
    // mark some pixels transparent and some opaque.
    const int mask = image + 40 + 16 * 4 + 32 * 32 / 2;
    QCOMPARE(b.size(), mask + 32 * 4);
    const QByteArray maskBits = b.mid(mask);
    QVERIFY(maskBits.count(char(0xFF)) > 0);
    QVERIFY(maskBits.count(char(0x00)) > 0);
}

QTEST_GUILESS_MAIN(PictureFormatTests)
#include "picture_format_tests.moc"
