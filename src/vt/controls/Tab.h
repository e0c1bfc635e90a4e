// One tab of a TabSelector: a toggle button that stands for an integer value (or, with Value
// unset, for the enumeration member its objectName names).
#pragma once

#include <QAbstractButton>
#include <QBrush>

namespace Vt::Controls
{

class Tab : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(QBrush BrushSelected READ BrushSelected WRITE SetBrushSelected)

public:
    static constexpr int cUnset = -1;

    explicit Tab(const QString& text = {}, QWidget* parent = nullptr);

    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }

    // The brush of the selected look: its text and the bar under it; the foreground when
    // none is set.
    const QBrush& BrushSelected() const { return m_brushSelected; }
    void SetBrushSelected(const QBrush& brush);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = cUnset;
    QBrush m_brushSelected;
};

} // namespace Vt::Controls
