#include "window_look.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace {

// Fusion, but push buttons as the layout draws them: a face filled flat with
// the button's own colour inside a classic raised edge, sunken while pressed
// or chosen, a dotted focus mark inside the edge in the caption's colour, and
// an engraved caption when disabled.
class ButtonFaceStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ButtonFaceStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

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
            QPalette edge = option->palette; // the same edge whether enabled or not
            edge.setCurrentColorGroup(QPalette::Active);
            qDrawWinButton(painter, option->rect, edge, sunken, &face);
            if (option->state & State_HasFocus) {
                // Whenever the button has the focus, not only after a key was pressed.
                painter->save();
                painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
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
};

} // namespace

void useWindowLook()
{
    QApplication::setStyle(new ButtonFaceStyle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/physics-test.ico")));
}

#include "window_look.moc"
