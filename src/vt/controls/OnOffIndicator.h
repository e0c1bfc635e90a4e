#pragma once
// One lamp: shows its "on" part while IsOn is true and its "off" part while it is false.
//
// The parts are the child widgets named "PART_ContentOn" and "PART_ContentOff", both
// optional. By default each holds a lamp drawn in OnColour or OffColour; ContentOn and
// ContentOff (or the two templates, which make the content when none is given) replace
// what a part shows. ApplyTemplate builds the parts again from these properties.
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace Vt::Controls
{

class OnOffIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool IsOn READ IsOn WRITE SetIsOn)
    Q_PROPERTY(QWidget* ContentOn READ ContentOn WRITE SetContentOn)
    Q_PROPERTY(QWidget* ContentOff READ ContentOff WRITE SetContentOff)
    Q_PROPERTY(QColor OnColour READ OnColour WRITE SetOnColour)
    Q_PROPERTY(QColor OffColour READ OffColour WRITE SetOffColour)

public:
    // Makes the content of a part; the part becomes its parent.
    using ContentTemplate = std::function<QWidget*(QWidget* parent)>;

    explicit OnOffIndicator(QWidget* parent = nullptr);

    bool IsOn() const { return m_isOn; }
    // A different value switches the parts; the same value does nothing.
    void SetIsOn(bool isOn);

    // The indicator takes ownership of content given to it.
    QWidget* ContentOn() const { return m_contentOnContent; }
    void SetContentOn(QWidget* content);
    QWidget* ContentOff() const { return m_contentOffContent; }
    void SetContentOff(QWidget* content);
    void SetContentTemplateOn(ContentTemplate contentTemplate);
    void SetContentTemplateOff(ContentTemplate contentTemplate);

    QColor OnColour() const { return m_onColour; }
    void SetOnColour(const QColor& colour);
    QColor OffColour() const { return m_offColour; }
    void SetOffColour(const QColor& colour);

    // Builds both parts from the current properties, then fetches them by name.
    void ApplyTemplate();
    // Fetches the parts by name (a part may have been removed) and shows the one that fits.
    void OnApplyTemplate();

    QWidget* PartOn() const { return m_contentOn; }
    QWidget* PartOff() const { return m_contentOff; }

    QSize sizeHint() const override { return QSize(11, 11); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakePart(const char* name, QWidget* content, const ContentTemplate& contentTemplate, bool on);
    void UpdateUi();

    QPointer<QWidget> m_contentOff;
    QPointer<QWidget> m_contentOn;
    bool m_isOn = false;
    QPointer<QWidget> m_contentOnContent;
    QPointer<QWidget> m_contentOffContent;
    ContentTemplate m_contentTemplateOn;
    ContentTemplate m_contentTemplateOff;
    QColor m_onColour = QColor(0xff, 0xb0, 0x2e);
    QColor m_offColour = QColor(0x3a, 0x30, 0x22);
};

} // namespace Vt::Controls
