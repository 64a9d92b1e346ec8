// Starts the test window exactly as the program does and reports.
#include "probes.h"
#include "form1.h"
#include "picture_box.h"
#include "window_look.h"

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
                const PictureBox *box = form.Image(n);
                decodePicture(box->resource(), box->pictureSize(), box->devicePixelRatioF());
            }
        });
        std::printf("decode %.3f\n", ms);
    });
    form.showCentred();
    return app.exec();
}
