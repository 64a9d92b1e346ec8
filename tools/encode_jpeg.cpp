// Encodes a rendered picture as the program stores it: baseline JPEG,
// JFIF 1.01, YCbCr 4:2:0, 96 dots per inch.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: encode_jpeg IN.png OUT.jpg\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "encode_jpeg: cannot read %s\n", argv[1]);
        return 1;
    }
    // Flatten onto white: JPEG has no alpha, and an unset pixel must not turn black.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    const int dotsPerMeter = qRound(96 / 0.0254);
    flat.setDotsPerMeterX(dotsPerMeter);
    flat.setDotsPerMeterY(dotsPerMeter);

    QImageWriter writer(QString::fromLocal8Bit(argv[2]), "jpeg");
    writer.setQuality(92);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(flat)) {
        std::fprintf(stderr, "encode_jpeg: cannot write %s: %s\n", argv[2], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
