#include "window_look.h"

#include "device_pixels.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// Fusion, but push buttons and frames as the layout draws them.
// A push button: a face filled flat with the button's own colour inside a
// classic raised edge, sunken while pressed or chosen, a dotted focus mark
// inside the edge in the caption's colour, and an engraved caption when
// disabled. A frame: a classic etched line on the frame's own background,
// with the caption set into its top edge.
class ClassicLookStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ClassicLookStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control == CC_GroupBox && frame && widget)
            drawFrame(*frame, painter, widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (!button || !qobject_cast<const QPushButton *>(widget)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        if (element == CE_PushButtonBevel) {
            const bool sunken = option->state & (State_Sunken | State_On);
            const QBrush face = option->palette.brush(QPalette::Button);
            qDrawWinButton(painter, option->rect, edgeColours(option->palette), sunken, &face);
            if (option->state & State_HasFocus) {
                // Whenever the button has the focus, not only after a key was pressed.
                painter->save();
                painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine));
                painter->setBrush(Qt::NoBrush);
                // drawRect() outlines a pixel past the right and bottom of its rectangle.
                const int in = kFocusMarkInset;
                painter->drawRect(option->rect.adjusted(in, in, -in - 1, -in - 1));
                painter->restore();
            }
            return;
        }
        if (element == CE_PushButtonLabel && !(option->state & State_Enabled)) {
            // Disabled: the caption engraved, dark grey over white, on the same face.
            QStyleOptionButton label = *button;
            label.palette.setColor(QPalette::ButtonText, option->palette.color(QPalette::Active, QPalette::Light));
            label.rect.translate(1, 1);
            QProxyStyle::drawControl(element, &label, painter, widget);
            label.palette.setColor(QPalette::ButtonText, option->palette.color(QPalette::Active, QPalette::Shadow));
            label.rect.translate(-1, -1);
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // Edges and lines look the same whether the control is enabled or not.
    static QPalette edgeColours(QPalette palette)
    {
        palette.setCurrentColorGroup(QPalette::Active);
        return palette;
    }

    static constexpr int kFocusMarkInset = 4; // from the button's outside, clear of its two-pixel edge
    static constexpr int kCaptionIndent = 8;  // from the frame's left edge
    static constexpr int kCaptionGap = 2;     // between the caption and the line, either side

    // The line, dark grey with white just below and right of it, in the same
    // colours as the button edges, runs at the height of the caption's middle;
    // the caption breaks it at the left. The frame's background, filled before,
    // stays untouched inside it and in the caption's gap.
    void drawFrame(const QStyleOptionGroupBox &frame, QPainter *painter, const QWidget *widget) const
    {
        const QRect caption(frame.rect.left() + kCaptionIndent, frame.rect.top(),
                            frame.fontMetrics.horizontalAdvance(frame.text), frame.fontMetrics.height());
        const QPalette edge = edgeColours(frame.palette);
        {
            const DevicePixelPainting device(*painter, widget);
            const int width = device.lineWidth();
            QRect whole = device.covered();
            whole.setTop(device.row(caption.top() + caption.height() / 2));
            QRegion gap; // across the top of both colours
            if (!frame.text.isEmpty()) {
                const int left = device.column(caption.left() - kCaptionGap);
                const int right = device.column(caption.right() + 1 + kCaptionGap);
                gap = QRect(left, whole.top(), right - left, 2 * width);
            }
            auto fill = [&](const QRect &band, QPalette::ColorRole role) {
                for (const QRect &piece : QRegion(band).subtracted(gap))
                    painter->fillRect(piece, edge.color(role));
            };
            // Each device pixel once. The dark grey runs round the whole less one
            // line width at the bottom and right. The white shows below and right
            // of it: along the bottom and right of the whole, corner to corner,
            // and along the top and left just inside the dark grey.
            const QRect darkRing = whole.adjusted(0, 0, -width, -width);
            const RingSides dark = ringSides(darkRing, width);
            const TopLeftSides justInside = topLeftSides(darkRing.adjusted(width, width, -width, -width), width);
            for (const QRect &band : {dark.top, dark.left, dark.bottom, dark.right})
                fill(band, QPalette::Dark);
            for (const QRect &band : {justInside.top, justInside.left,
                                      QRect(whole.left(), whole.bottom() - width + 1, whole.width(), width),
                                      QRect(whole.right() - width + 1, whole.top(), width, whole.height() - width)})
                fill(band, QPalette::Light);
        }

        // Disabled, the caption takes Qt's greyed text colour.
        proxy()->drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignTop, frame.palette,
                              frame.state & State_Enabled, frame.text, QPalette::WindowText);
    }
};

} // namespace

void useWindowLook()
{
    QApplication::setStyle(new ClassicLookStyle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/physics-test.ico")));
}

#include "window_look.moc"
