#pragma once
// The application's title bar inside the main frame: the title with the program's version and
// a background that follows whether the window is active. Pressing on the bar moves the window.
#include <QString>
#include <QWidget>

class QLabel;

namespace ToberController::Views
{

class AppTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit AppTitleBar(QWidget* parent = nullptr);

    // "Vantrel Controller v{0}.{1}.{2}" of major, minor and build; the revision is not shown.
    static QString TitleText(int major, int minor, int build);
    // The title of this program's version.
    static QString Title();

    QString Text() const;
    // Whether the bar shows the active colours.
    bool ShowsActive() const { return m_showsActive; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyActivation(bool active);

    QWidget* m_titleBarBkg;
    QWidget* m_titleBar;
    QLabel* m_titleText;
    bool m_showsActive = true;
};

} // namespace ToberController::Views
