/*
 * Builds a voice panel from its clusters and a chime control, then gives both the same voice view
 * model.
 */
#include "devices/solvane/views/alerter/Voice.h"

#include "devices/solvane/views/alerter/ChimeSettings.h"
#include "devices/solvane/views/alerter/ControlCluster.h"

namespace Devices::Solvane::Views::Alerter
{

Voice::Voice(QWidget* parent) : VoicePanel(cVoiceShape, parent), m_chime(new ChimeSettings)
{
    // Fills the vector that SetViewModel later hands to BindVoice.
    MakeClusters(m_clusters);
    AddControl(m_chime);
}

Voice::~Voice() = default;

void Voice::SetViewModel(ViewModels::Alerter::IVoiceVm* voiceVm)
{
    m_chime->SetViewModel(voiceVm);
    BindVoice(voiceVm, m_clusters);
}

} // namespace Devices::Solvane::Views::Alerter
