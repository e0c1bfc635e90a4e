/*
 * Builds the mic panel's controls, lays them out and ties them to a view model that holds the
 * values. Changes of gain and noise reduction leave through the controls' own OnValueChanged
 * events, which carry an id, while the switches, the mic select and the compressor write back
 * through two-way bindings. The constructor builds the controls, applies the stored fold state,
 * subscribes to the two events and calls Bind last, when all the widgets that the bindings touch
 * are in place. Levels take a separate path: UpdateMeters picks one byte out of the page's array
 * and hands it to the bar meter.
 */
#include "devices/halvekfamily/views/operation/MicInput.h"

#include "devices/halvekfamily/FamilyDefs.h"
#include "devices/halvekfamily/views/Defs.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "platform/UnhandledException.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Utils.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Devices::HalvekFamily::Views::Operation
{

using Vm = ViewModels::Operation::IMicInputVm;
using Vt::Device::Views::ViewUtils;

// The string is made on the first call and lives until the program ends, so the returned reference
// stays valid for callers that keep it.
const QString& MicInput::OpenGlyph()
{
    static const QString glyph(QChar(0x25C2)); // ◂: the part folds away to the left
    return glyph;
}

const QString& MicInput::ClosedGlyph()
{
    static const QString glyph(QChar(0x25B8)); // ▸: the part unfolds to the right
    return glyph;
}

// The two callbacks capture the view model and not this. LoadedPanel may run the unload one from
// its destructor, when the members of MicInput are already gone. The initialisers follow the order
// of declaration in the class, so m_panel exists before the controls that take it as parent.
MicInput::MicInput(Vm& viewModel, QWidget* parent)
    : LoadedPanel([&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); },
                  parent),
      m_viewModel(viewModel), m_meterIndex(viewModel.MeterIndex()),
      m_meter(PanelParts::Meter(false, nullptr)), m_buttonShow(new QToolButton), m_panel(new QWidget),
      m_micSelect(new Vt::Controls::RadioGroup(m_panel)), m_gain(new Vt::Controls::PotControl),
      m_powerText(new QLabel(m_panel)), m_power(PanelParts::Switch(QStringLiteral("On"), m_panel)),
      m_hpf(PanelParts::Switch(QStringLiteral("High-pass filter"), m_panel)),
      m_compressor(new QComboBox(m_panel)), m_noiseReduction(new Vt::Controls::MicroSlider(m_panel)),
      m_gainLock(PanelParts::Switch(QStringLiteral("Lock gain"), m_panel)),
      m_powerLock(PanelParts::Switch(QStringLiteral("Lock power"), m_panel)),
      m_micSelectLock(PanelParts::Switch(QStringLiteral("Lock mic select"), m_panel))
{
    setObjectName(QStringLiteral("micInput"));
    m_meter->setObjectName(QStringLiteral("x_meter"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_micSelect->setObjectName(QStringLiteral("micSelect"));
    m_gain->setObjectName(QStringLiteral("gainPot"));
    m_powerText->setObjectName(QStringLiteral("micPowerText"));
    m_power->setObjectName(QStringLiteral("micPowerSwitch"));
    m_hpf->setObjectName(QStringLiteral("hpfEnable"));
    m_compressor->setObjectName(QStringLiteral("compressorMode"));
    m_noiseReduction->setObjectName(QStringLiteral("noiseReduction"));
    m_gainLock->setObjectName(QStringLiteral("gainLock"));
    m_powerLock->setObjectName(QStringLiteral("phantomLock"));
    m_micSelectLock->setObjectName(QStringLiteral("micSelectionLock"));
    // The closed glyph is just a starting text; OpenPanel sets the one that fits the stored state
    // further down.
    ViewUtils::SetUpHeaderButton(*m_buttonShow, "buttonShow", ClosedGlyph(), QStringLiteral("Mic settings"));
    AddButton(m_buttonShow);

    // Tagged with the inputs' numbers.
    m_micSelect->AddRadio(QStringLiteral("XLR"), 0);
    // The tag is the number that the two-way binding in Bind casts to Types::MicInput, so a
    // changed tag would select another input.
    m_micSelect->AddRadio(QStringLiteral("Headset"), 1);
    m_gain->SetDialBrush(PanelParts::ThemeBrush("brushDialOrange"));
    m_gain->SetForeground(PanelParts::ThemeBrush("brushTextNormal"));
    m_gain->SetUnitText(QStringLiteral("dB"));
    m_gain->SetIsEditableProperty(true); // a gain may also be typed
    // Runs before the value edit is looked up by its part name. If the lookup finds nothing, the
    // focus policy is left as it was.
    m_gain->OnApplyTemplate();
    // Typed into when clicked, not given the focus when the page opens.
    if (auto* edit = Vt::Controls::Utils::FindChild<QWidget>(
            m_gain, QString::fromLatin1(Vt::Controls::PotControl::PART_ValueEdit)))
        edit->setFocusPolicy(Qt::ClickFocus);
    // Indexed as the compressor modes are numbered.
    m_compressor->addItems({QStringLiteral("Light"), QStringLiteral("Normal"), QStringLiteral("Heavy")});
    // Keeps the keyboard focus off the box, as PanelParts::Switch does for the check boxes.
    m_compressor->setFocusPolicy(Qt::NoFocus);
    // The range is set before Bind supplies the first level, so that level meets the final limits.
    m_noiseReduction->SetMinValue(FamilyDefs::MinNoiseReductionDb);
    m_noiseReduction->SetMaxValue(FamilyDefs::MaxNoiseReductionDb);
    m_noiseReduction->setMinimumWidth(120);

    auto* grid = new QGridLayout(m_panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->addWidget(new QLabel(QStringLiteral("Input"), m_panel), 0, 0);
    // Spans rows 1 and 2, beside the power switch in row 1 and the high-pass filter in row 2.
    grid->addWidget(m_micSelect, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_powerText, 0, 1);
    grid->addWidget(m_power, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Compressor"), m_panel), 0, 2);
    grid->addWidget(m_compressor, 1, 2);
    grid->addWidget(m_hpf, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Noise reduction"), m_panel), 0, 3);
    grid->addWidget(m_noiseReduction, 1, 3, 2, 1, Qt::AlignTop);
    grid->addWidget(m_gainLock, 0, 4);
    grid->addWidget(m_powerLock, 1, 4);
    grid->addWidget(m_micSelectLock, 2, 4);
    // Row 3 holds nothing and takes the spare height, which keeps rows 0 to 2 together at the top.
    grid->setRowStretch(3, 1);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(6, 4, 6, 6);
    row->setSpacing(14);
    // The meter and the gain pot stand in the outer row and not in m_panel, so folding m_panel
    // away leaves them in view. They were made without a parent and get one when the row's layout
    // takes them.
    row->addWidget(m_meter, 0, Qt::AlignTop);
    row->addWidget(m_gain, 0, Qt::AlignTop);
    row->addWidget(m_panel, 0, Qt::AlignTop);
    row->addStretch(1);
    // With false the panel is not given the fixed row size of FitRowPanel, so its width can follow
    // the fold.
    PanelParts::SetUp(*this, QStringLiteral("Mic"), content, false);
    // Calls OpenPanel directly and not OnShowClicked, because restoring the stored state must not
    // write it back to the view model.
    OpenPanel(m_viewModel.IsMicPanelOpen());

    connect(m_buttonShow, &QToolButton::clicked, this, [this] { OnShowClicked(); });
    // The handler passes on the id with the value. The gain binding in Bind is one-way, so this is
    // the gain's way out to the view model.
    m_gainSubscription = m_gain->OnValueChanged.Subscribe([this](std::int32_t id, std::int32_t value)
                                                          { m_viewModel.OnGainChanged(id, value); });
    m_noiseSubscription = m_noiseReduction->OnValueChanged.Subscribe(
        [this](std::int32_t id, std::int32_t value) { m_viewModel.SetNoiseReductionLevel(id, value); });
    Bind();
}

// Defined here because the header just declares Bindings, and the unique_ptr needs the complete
// type to delete it.
MicInput::~MicInput() = default;

// Each two-way binding gets a function that copies the property into the control, the control's
// change signal and a function that copies the control back into the view model. One-way bindings
// have the first of these alone.
void MicInput::Bind()
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_viewModel;
    // The formatters first, so that the controls have them before their first values.
    m_bindings->OneTime(
        [this]
        {
            m_gain->SetFormatter(Defs::Shared(FamilyDefs::MicGainPotFormatter()));
            m_noiseReduction->SetFormatter(Defs::Shared(FamilyDefs::NoiseReductionFormatter()));
        });
    m_bindings->TwoWay(
        vm, vm.cMicInputProperty,
        [this, &vm] { m_micSelect->SetSelected<int>(static_cast<int>(vm.MicInput())); }, m_micSelect,
        &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm]
        {
            // The selected tag is checked before the cast to the enum. A selection that does not
            // convert to a number leaves isInt false, and a number below 0 or from cNumMics
            // upwards is dropped, so the view model keeps its input in these cases. Choosing
            // "Headset" gives tag 1.
            bool isInt = false;
            const int mic = m_micSelect->SelectedItem().toInt(&isInt);
            if (isInt && mic >= 0 && mic < static_cast<int>(Types::cNumMics))
                vm.SetMicInput(static_cast<Types::MicInput>(mic));
        });
    m_bindings->OneWay(vm, vm.cGainIndexProperty, [this, &vm] { m_gain->SetValue(vm.GainIndex()); });
    m_bindings->OneWay(vm, vm.cMicPowerTextProperty,
                       [this, &vm] { m_powerText->setText(ViewUtils::ToQString(vm.MicPowerText())); });
    // Binds a check box to a bool property through pointers to the getter and the setter. The
    // inner functions copy box, get and set, since they are called long after this helper has
    // returned; vm refers to the view model itself, not to a local.
    const auto twoWay =
        [this, &vm](const char* property, QCheckBox* box, bool (Vm::*get)() const, void (Vm::*set)(bool))
    {
        m_bindings->TwoWay(
            vm, property, [box, &vm, get] { box->setChecked((vm.*get)()); }, box, &QCheckBox::toggled,
            [box, &vm, set] { (vm.*set)(box->isChecked()); });
    };
    twoWay(vm.cPhantomProperty, m_power, &Vm::Phantom, &Vm::SetPhantom);
    twoWay(vm.cHpfEnableProperty, m_hpf, &Vm::HpfEnable, &Vm::SetHpfEnable);
    m_bindings->TwoWay(
        vm, vm.cCompressorModeProperty, [this, &vm] { m_compressor->setCurrentIndex(vm.CompressorMode()); },
        m_compressor, &QComboBox::currentIndexChanged,
        [this, &vm]
        {
            // QComboBox reports index -1 when no entry is current, and that is no compressor mode.
            // Picking "Heavy" sends 2.
            if (m_compressor->currentIndex() >= 0)
                vm.SetCompressorMode(m_compressor->currentIndex());
        });
    // One-way for the same reason as the gain: the user's moves go out through m_noiseSubscription
    // with their id.
    m_bindings->OneWay(vm, vm.cNoiseReductionLevelProperty,
                       [this, &vm] { m_noiseReduction->SetValueProperty(vm.NoiseReductionLevel()); });
    twoWay(vm.cGainLockProperty, m_gainLock, &Vm::GainLock, &Vm::SetGainLock);
    twoWay(vm.cPhantomLockProperty, m_powerLock, &Vm::PhantomLock, &Vm::SetPhantomLock);
    twoWay(vm.cMicSelectionLockProperty, m_micSelectLock, &Vm::MicSelectionLock, &Vm::SetMicSelectionLock);
}

// The visibility and the glyph are changed together here, for the first display as well as for a
// click, so they cannot disagree.
void MicInput::OpenPanel(bool open)
{
    ViewUtils::SetVisible(*m_panel, open);
    m_buttonShow->setText(open ? OpenGlyph() : ClosedGlyph());
}

void MicInput::OnShowClicked()
{
    // The new state is the opposite of what the part shows now, so there is no separate flag to
    // keep in step.
    const bool open = !ViewUtils::IsShown(*m_panel);
    OpenPanel(open);
    // The part keeps the state the click gave it whatever the store answers; a failure to keep
    // it is the application's to report.
    Platform::UnhandledException::Observe(m_viewModel.SetMicPanelOpen(open));
}

// The index was read once in the constructor. An index equal to the array's size is refused too:
// with 8 peaks, index 7 is the last one read. On refusal the meter keeps its former value.
void MicInput::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The page always hands the whole array; a shorter one is refused, never read past.
    if (m_meterIndex >= peaks.size())
        return;
    m_meter->SetValueL(peaks[m_meterIndex]);
}

} // namespace Devices::HalvekFamily::Views::Operation
