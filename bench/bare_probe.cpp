// A bare Qt window that shows one picture: the yardstick for start-up.
#include "probes.h"

#include <QImageReader>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString resource = QStringLiteral(":/pictures/Image1_0.jpg");
    QLabel window;
    window.setPixmap(QPixmap::fromImage(QImageReader(resource).read()));
    FirstFrameProbe probe(&window, [&resource] {
        // Decoded again, now that the decoder is loaded, as the window probe does.
        const double ms = millisecondsOf([&resource] { QPixmap::fromImage(QImageReader(resource).read()); });
        std::printf("decode %.3f\n", ms);
    });
    window.show();
    return app.exec();
}
