#pragma once
// A combo box that builds its popup list when it is first needed. Qt's combo box builds the
// popup (a window with a list view and its models) at the first font change, and a styled
// compact combo box gets one before it is ever shown: tens of kilobytes per box that most
// boxes on a page never open. This one holds a font change back while it has no popup and
// no size hint was computed yet, and hands it on before the popup first shows.
#include <QComboBox>

namespace Vt::Controls
{

class LazyComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether Qt has built the popup yet.
    bool HasPopup() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable bool m_sized = false;
    bool m_fontPending = false;
};

} // namespace Vt::Controls
