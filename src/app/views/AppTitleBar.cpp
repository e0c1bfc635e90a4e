/*
 * Lays out a filled background widget, a bar inside it and a label with the title, then keeps
 * their look and behaviour in step with the window. Activation changes arrive through changeEvent
 * and end in ApplyActivation, which recolours the background and the label together. Mouse presses
 * on the bar and the label are caught by eventFilter, so neither needs a class of its own.
 */
#include "app/views/AppTitleBar.h"

#include "platform/AppVersion.h"
#include "vt/controls/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace ToberController::Views
{

AppTitleBar::AppTitleBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AppTitleBar"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_titleBarBkg = new QWidget(this);
    m_titleBarBkg->setObjectName(QStringLiteral("titleBarBkg"));
    // A plain child widget does not paint its palette's Window brush by itself; without this the
    // colours set in ApplyActivation would not show.
    m_titleBarBkg->setAutoFillBackground(true);
    outer->addWidget(m_titleBarBkg);

    auto* bkgLayout = new QHBoxLayout(m_titleBarBkg);
    bkgLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new QWidget(m_titleBarBkg);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    bkgLayout->addWidget(m_titleBar);

    auto* barLayout = new QHBoxLayout(m_titleBar);
    barLayout->setContentsMargins(12, 4, 12, 4);
    m_titleText = new QLabel(Title(), m_titleBar);
    m_titleText->setObjectName(QStringLiteral("titleText"));
    QFont font = m_titleText->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    m_titleText->setFont(font);
    barLayout->addWidget(m_titleText);
    barLayout->addStretch(1);

    // A press on the text is delivered to the label first, so the label is watched as well as the
    // bar.
    m_titleBar->installEventFilter(this);
    m_titleText->installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Comes after the widgets exist, since it writes to their palettes. The bar starts in the
    // active colours until the first activation change.
    ApplyActivation(true);
}

QString AppTitleBar::TitleText(int major, int minor, int build)
{
    // For example, 1, 4 and 2 give "Vantrel Controller v1.4.2".
    return QStringLiteral("Vantrel Controller v%1.%2.%3").arg(major).arg(minor).arg(build);
}

QString AppTitleBar::Title()
{
    return TitleText(Platform::AppVersion::cMajor, Platform::AppVersion::cMinor,
                     Platform::AppVersion::cBuild);
}

QString AppTitleBar::Text() const
{
    return m_titleText->text();
}

void AppTitleBar::changeEvent(QEvent* event)
{
    // The event does not carry the new state, so it is asked of the window.
    if (event->type() == QEvent::ActivationChange)
        ApplyActivation(isActiveWindow());
    QWidget::changeEvent(event);
}

bool AppTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // The bar is the window's drag area.
    if ((watched == m_titleBar || watched == m_titleText) && event->type() == QEvent::MouseButtonPress)
    {
        // The cast is valid because the event type was checked above.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // windowHandle() is null until the window has a native window; the press then takes its
        // normal way.
        if (mouse->button() == Qt::LeftButton && window()->windowHandle())
        {
            // The window system carries on the drag from here, and returning true keeps the press
            // from the watched widget.
            window()->windowHandle()->startSystemMove();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AppTitleBar::ApplyActivation(bool active)
{
    const Vt::Controls::Theme& theme = Vt::Controls::Theme::Application();
    m_showsActive = active;
    // The palette is copied, changed in one role and set back, which leaves its other roles as
    // they were.
    QPalette bkg = m_titleBarBkg->palette();
    bkg.setBrush(QPalette::Window, theme.Brush(active ? QStringLiteral("activeTitleBarBackground")
                                                      : QStringLiteral("inactiveTitleBarBackground")));
    m_titleBarBkg->setPalette(bkg);
    QPalette text = m_titleText->palette();
    text.setBrush(QPalette::WindowText, theme.Brush(active ? QStringLiteral("brushTextNormal")
                                                           : QStringLiteral("brushTextDisabled")));
    m_titleText->setPalette(text);
}

} // namespace ToberController::Views
