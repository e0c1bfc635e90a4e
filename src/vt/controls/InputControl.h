#pragma once
// An input channel's mode and gain: a combo box of input modes above (or beside) a pot.
// It builds both when first loaded, hands its settings to the pot then, keeps the combo's
// selection and InputMode in step, and passes on the pot's value events.
#include "vt/controls/PotControl.h"
#include "vt/controls/Style.h"

#include <QBrush>
#include <QMetaObject>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class QComboBox;
class QGridLayout;

namespace Vt::Controls
{

class InputControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int InputMode READ InputMode WRITE SetInputModeProperty NOTIFY InputModeChanged)
    Q_PROPERTY(double ComboWidth READ ComboWidth WRITE SetComboWidth)
    Q_PROPERTY(int Id READ Id WRITE SetId)

public:
    explicit InputControl(QWidget* parent = nullptr);
    ~InputControl() override;

    // 0 to 10 in steps of 1.0, shown with one decimal.
    static const PotControl::FormatterPtr& DefaultFormatter();

    // Read when the control is loaded and handed to the pot; later changes are not passed on.
    Qt::Orientation Orientation() const { return m_orientation; }
    void SetOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double size) { m_fontSize = size; }
    QString UnitText() const { return m_unitText; }
    void SetUnitText(const QString& text) { m_unitText = text; }
    QBrush DialBrush() const { return m_dialBrush; }
    void SetDialBrush(const QBrush& brush) { m_dialBrush = brush; }
    bool ShowMinMax() const { return m_showMinMax; }
    void SetShowMinMax(bool show) { m_showMinMax = show; }
    bool IsEditable() const { return m_isEditable; }
    void SetIsEditable(bool isEditable) { m_isEditable = isEditable; }

    // The selected mode; -1 for none.
    int InputMode() const { return m_inputMode; }
    void SetInputModeProperty(int mode);
    // Selects the mode in the combo box, once loaded.
    void SetInputMode(int mode);

    double ComboWidth() const { return m_comboWidth; }
    void SetComboWidth(double width) { m_comboWidth = width; }
    const Vt::Controls::Style& DialStyle() const { return m_dialStyle; }
    void SetDialStyle(const Vt::Controls::Style& style);
    const PotControl::FormatterPtr& PotFormatter() const { return m_potFormatter; }
    void SetPotFormatter(PotControl::FormatterPtr formatter);
    QBrush Foreground() const { return m_foreground; }
    void SetForeground(const QBrush& brush);
    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }

    // The names of the input modes.
    QStringList Items() const;
    void SetItems(const QStringList& items);

    // The index shown by the pot; written by the view model.
    void SetValue(std::int32_t value);

    bool IsReady() const { return m_ready; }
    // Loaded and unloaded follow showing and hiding; a parent may also call them. The
    // children are built once, before the first show or at the first load.
    void OnLoaded();
    void OnUnloaded();

    PotControl& Pot() const { return *m_pot; }
    QComboBox& Combo() const { return *m_combo; }

signals:
    void InputModeChanged(int mode);

protected:
    bool event(QEvent* event) override;

private:
    void Build();
    void OnSelectionChanged(int index);
    void Select(int mode);

    PotControl* m_pot;
    QComboBox* m_combo;
    QGridLayout* m_grid;
    QMetaObject::Connection m_token;
    bool m_ready = false;
    bool m_selecting = false;

    Qt::Orientation m_orientation = Qt::Horizontal;
    double m_fontSize = 10.0;
    QString m_unitText = QStringLiteral("dB");
    QBrush m_dialBrush;
    bool m_showMinMax = true;
    bool m_isEditable = true;
    int m_inputMode = -1;
    double m_comboWidth = 70.0;
    Vt::Controls::Style m_dialStyle;
    PotControl::FormatterPtr m_potFormatter;
    QBrush m_foreground;
    int m_id = 0;

public:
    // The pot's own value events: (the pot's Id, new index). The pot's Id is left at 0.
    Vt::Lib::Event<std::int32_t, std::int32_t>& OnValueChanged;
};

} // namespace Vt::Controls
