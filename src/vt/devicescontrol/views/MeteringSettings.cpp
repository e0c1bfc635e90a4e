/*
 * Builds a form of combo boxes for the meter settings, all through AddChoice, which fills a box
 * from a list of numbers and binds it both ways to a getter and a setter of the view model.
 */
#include "vt/devicescontrol/views/MeteringSettings.h"

#include <QComboBox>
#include <QFormLayout>

namespace Vt::DevicesControl::Views
{

MeteringSettings::MeteringSettings(ViewModels::IMeterSettingsVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(&viewModel)
{
    setObjectName(QStringLiteral("meteringSettings"));
    auto* form = new QFormLayout(this);
    // The lambdas refer to the view model itself and not to a local of this constructor, so they
    // stay valid as long as the view model lives.
    ViewModels::IMeterSettingsVm& vm = *m_viewModel;
    AddChoice(
        *form, tr("Lineup"), "lineupChoice", vm.LineupsDb(), tr(" dB"), [&vm] { return vm.LineupDb(); },
        [&vm](std::int32_t v) { vm.SetLineupDb(v); });
    AddChoice(
        *form, tr("Range"), "rangeChoice", vm.RangesDb(), tr(" dB"), [&vm] { return vm.RangeDb(); },
        [&vm](std::int32_t v) { vm.SetRangeDb(v); });
    AddChoice(
        *form, tr("Segments"), "segmentChoice", vm.SegmentNumbers(), {}, [&vm] { return vm.NumSegments(); },
        [&vm](std::int32_t v) { vm.SetNumSegments(v); });
}

void MeteringSettings::AddChoice(QFormLayout& form, const QString& caption, const char* name,
                                 std::span<const std::int32_t> items, const QString& unit,
                                 std::function<std::int32_t()> read, std::function<void(std::int32_t)> write)
{
    auto* choice = new QComboBox;
    choice->setObjectName(QString::fromLatin1(name));
    // The number is kept as item data beside its text: 20 with the unit " dB" shows as "20 dB" and
    // is found and stored as 20. The span is not needed after this loop.
    for (const std::int32_t item : items)
        choice->addItem(QString::number(item) + unit, item);
    form.addRow(caption, choice);

    // The view model raises nothing: the stored value is read each time the pane is shown.
    m_bindings.TwoWay(
        *m_viewModel, m_viewModel->cAllProperties,
        [choice, read] { choice->setCurrentIndex(choice->findData(read())); }, choice,
        &QComboBox::currentIndexChanged,
        [choice, write]
        {
            const QVariant item = choice->currentData();
            // A stored value that is not on the list makes findData return -1, which leaves the
            // box without a selection. Its data is then invalid, and nothing is written back.
            if (item.isValid())
                write(item.toInt());
        });
}

} // namespace Vt::DevicesControl::Views
