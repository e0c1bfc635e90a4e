/*
 * Builds the widgets for both compressor variants, hides those that do not fit the device and ties
 * each input widget to a view model property. Values come in through the getters given to the
 * bindings and go out through the setters when the user acts. The compressor list is filled before
 * it is bound, since an index can only be selected once its entry exists.
 */
#include "devices/solvane/views/operation/SettingsBox.h"

#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Devices::Solvane::Views::Operation
{

using Vt::Device::Views::ViewUtils;
using Vm = ViewModels::Operation::IVoiceVm;
using CommonVm = SolvaneCommon::ViewModels::Operation::IVoiceVm;

namespace
{

// Gives the check box its parent at once, so the parent owns it before any layout does.
QCheckBox* Switch(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

SettingsBox::SettingsBox(ViewModels::Operation::IVoiceVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_compressorType(new QComboBox(this)),
      m_inLineMode(Switch("compressorInLineMode", QStringLiteral("Compressor in line mode"), this)),
      m_slow(Switch("compressorSlow", QStringLiteral("Slow compressor"), this)),
      m_switchedOut(Switch("compressorSwitchedOut", QStringLiteral("No compressor when off"), this)),
      m_modeLock(Switch("inputModeLock", QStringLiteral("Lock input mode"), this)),
      m_gainLock(Switch("inputGainLock", QStringLiteral("Lock gain"), this))
{
    setObjectName(QStringLiteral("settingsBox"));
    m_compressorType->setObjectName(QStringLiteral("compressorType"));
    // The entry's position is the value sent to SetCompressorType, so the order of the names must
    // stay that of the view model.
    for (const auto name : m_viewModel.CompressorTypes())
        m_compressorType->addItem(ViewUtils::ToQString(name));
    auto* type = new QLabel(QStringLiteral("Compressor"), this);
    // Read once for the life of the box. When false, the label and type list show and the line
    // mode and slow switches hide; when true, the reverse. The remaining switches show either way.
    const bool legacy = m_viewModel.IsLegacy();
    ViewUtils::SetVisible(*type, !legacy);
    ViewUtils::SetVisible(*m_compressorType, !legacy);
    ViewUtils::SetVisible(*m_inLineMode, legacy);
    ViewUtils::SetVisible(*m_slow, legacy);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(type);
    layout->addWidget(m_compressorType);
    layout->addWidget(m_inLineMode);
    layout->addWidget(m_slow);
    layout->addWidget(m_switchedOut);
    layout->addWidget(m_modeLock);
    layout->addWidget(m_gainLock);
    layout->addStretch(1);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // The lambdas capture this by reference, which binds them to the view model itself and not to
    // the local name, so they remain valid after the constructor returns.
    auto& vm = m_viewModel;
    // Written back from the user's own signals only: a value a binding puts in, or the list
    // losing its selection, sends nothing.
    m_bindings->TwoWay(
        vm, vm.cCompressorTypeProperty,
        [this, &vm] { m_compressorType->setCurrentIndex(vm.CompressorType()); }, m_compressorType,
        &QComboBox::activated, [this, &vm] { vm.SetCompressorType(m_compressorType->currentIndex()); });
    // Takes the getter and setter as member pointers, copied into the lambdas because those
    // outlive this call. The clicked signal comes after the box has changed, so checkState gives
    // the new choice.
    const auto twoWay = [this, &vm](const char* property, QCheckBox* box, auto get, auto set)
    {
        m_bindings->TwoWay(
            vm, property, [box, &vm, get] { box->setChecked((vm.*get)()); }, box, &QCheckBox::clicked,
            [box, &vm, set] { (vm.*set)(box->checkState() == Qt::Checked); });
    };
    // Pointers to members of the common interface work on vm because the Solvane interface derives
    // from it.
    twoWay(vm.cCompressorEnabledInLineModeProperty, m_inLineMode, &CommonVm::CompressorEnabledInLineMode,
           &CommonVm::SetCompressorEnabledInLineMode);
    twoWay(vm.cCompressorSlowProperty, m_slow, &CommonVm::CompressorSlow, &CommonVm::SetCompressorSlow);
    twoWay(vm.cCompressorDisabledOnSwitchedOutProperty, m_switchedOut, &Vm::CompressorDisabledOnSwitchedOut,
           &Vm::SetCompressorDisabledOnSwitchedOut);
    twoWay(vm.cInputModeLockedProperty, m_modeLock, &CommonVm::InputModeLocked,
           &CommonVm::SetInputModeLocked);
    twoWay(vm.cInputGainLockedProperty, m_gainLock, &CommonVm::InputGainLocked,
           &CommonVm::SetInputGainLocked);
}

// Defined where Bindings is a complete type, as unique_ptr needs to delete it. Members go before
// the QWidget base deletes its children, so the bindings end while their widgets still exist.
SettingsBox::~SettingsBox() = default;

} // namespace Devices::Solvane::Views::Operation
