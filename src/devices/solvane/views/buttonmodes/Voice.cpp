/*
 * Builds a voice panel from its clusters and a pan-lock switch, and binds both through one
 * BindVoice call.
 */
#include "devices/solvane/views/buttonmodes/Voice.h"

#include <QCheckBox>

namespace Devices::Solvane::Views::ButtonModes
{

using SolvaneCommon::ViewModels::ButtonModes::IVoiceVm;

Voice::Voice(QWidget* parent)
    : VoicePanel(cVoiceShape, parent), m_panLock(new QCheckBox(QStringLiteral("Lock pans")))
{
    MakeClusters(m_clusters);
    m_panLock->setObjectName(QStringLiteral("panLockSwitch"));
    AddControl(m_panLock);
}

Voice::~Voice() = default;

void Voice::SetViewModel(IVoiceVm* voiceVm)
{
    BindVoice<IVoiceVm>(
        voiceVm, m_clusters,
        [this](Vt::Controls::Bindings& bindings, IVoiceVm& vm)
        {
            // clicked reports the user's clicks and not setChecked, so a lock state coming from
            // the view model is shown without being sent back.
            bindings.TwoWay(
                vm, vm.cPanLockedProperty, [this, &vm] { m_panLock->setChecked(vm.PanLocked()); }, m_panLock,
                &QCheckBox::clicked, [this, &vm] { vm.SetPanLocked(m_panLock->isChecked()); });
        });
}

} // namespace Devices::Solvane::Views::ButtonModes
