// Starts the test window exactly as the program does and reports.
#include "probes.h"
#include "control_table.h"
#include "test_window.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useWindowLook();
    Form1 form;
    form.Load();
    FirstFrameProbe probe(&form, [&form] {
        // What decoding every picture costs, done again on purpose here.
        const double ms = millisecondsOf([&form] {
            for (int n = 1; n <= 39; ++n) {
                PictureBox *box = form.Image(n);
                const QString name = n == 1 ? QStringLiteral("Image1_0") : box->objectName();
                decodePicture(QStringLiteral(":/pictures/%1.jpg").arg(name), box->size() - QSize(2, 2),
                              box->devicePixelRatioF());
            }
        });
        std::printf("decode %.3f\n", ms);
    });
    form.showCentred();
    return app.exec();
}
