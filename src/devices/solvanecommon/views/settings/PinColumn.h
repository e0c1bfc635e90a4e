#pragma once
// The four DC pins of a DC page, one row each, with a wire from each row to the voices: the
// selected pin's wire in the accent colour, the others light gray.
#include <QWidget>

#include <vector>

namespace Devices::SolvaneCommon::Views::Settings
{

class PinColumn : public QWidget
{
    Q_OBJECT

public:
    explicit PinColumn(QWidget* parent = nullptr);
    ~PinColumn() override;

    void SetRows(const std::vector<QWidget*>& rows);
    // The selected pin, or any value beyond the rows for none.
    void SetSelected(std::int64_t pin);
    // The wire's colour key: "brushAccent" for the selected pin, else "brushLightGray".
    const char* WireBrush(std::size_t pin) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QWidget*> m_rows;
    std::int64_t m_selected = -1;
};

} // namespace Devices::SolvaneCommon::Views::Settings
