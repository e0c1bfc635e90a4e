/*
 * Shows the filtered device list with a check box per device, beneath filter controls, buttons and
 * notices that appear when the pane is open. Bindings carry view model changes to the widgets, and
 * widget signals carry the user's input back. Each row is a DeviceItem made by MakeItem through
 * the list's template; ticking its box opens the device and unticking deselects the entry.
 * ApplyPaneState picks the open or the narrow form of the rows. Showing and hiding the widget
 * loads and unloads the view model, with m_loaded keeping the two calls paired.
 */
#include "vt/devicescontrol/views/DeviceSelector.h"

#include "platform/UnhandledException.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/StackPanel.h"
#include "vt/controls/Templator.h"
#include "vt/controls/Utils.h"
#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/devicescontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/lib/TextEscape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vt::DevicesControl::Views
{

using DescriptorPtr = ViewModels::IDeviceSelectorVm::DescriptorPtr;
using Vt::Discovery::ViewModels::DeviceFiltering;

namespace
{

// Links each box to its device: DeviceItem writes the property and CheckBoxOf searches by it.
constexpr const char* cDanteIdProperty = "danteId";

// One listed device: its check box follows the entry's selection, its name the entry's name.
// A click on the name is a click on the box.
class DeviceItem : public QWidget
{
public:
    // The narrow form makes no name label. The null m_name then tells Refresh to use the tool tip
    // and OnName to report no hit.
    DeviceItem(DescriptorPtr descriptor, bool openPane) : m_descriptor(std::move(descriptor))
    {
        setObjectName(QStringLiteral("deviceItem"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(openPane ? 2 : 6, 1, 2, 1);
        m_check = new QCheckBox(this);
        m_check->setObjectName(QStringLiteral("check"));
        m_check->setProperty(cDanteIdProperty, QVariant::fromValue<qulonglong>(m_descriptor->DanteId()));
        layout->addWidget(m_check);
        if (openPane)
        {
            m_name = new Controls::ElidedLabel(this);
            m_name->setObjectName(QStringLiteral("name"));
            m_name->setTextInteractionFlags(Qt::NoTextInteraction);
            layout->addWidget(m_name, 1);
        }
        else
        {
            layout->addStretch(1);
        }
        // The box gets its first state before MakeItem connects toggled, so a row built for an
        // already selected device does not open it again.
        Refresh();
        m_watch = m_descriptor->PropertyChanged().Subscribe(
            [this](std::string_view name)
            {
                // An empty name is taken as a change of everything.
                if (name.empty() || name == Device::ViewModels::IDeviceDescriptorVm::cIsSelectedProperty ||
                    name == Device::ViewModels::IDeviceDescriptorVm::cFriendlyNameProperty)
                    Refresh();
            });
    }

    QCheckBox* Check() const { return m_check; }

protected:
    // The name label takes no clicks, so they arrive here.
    void mousePressEvent(QMouseEvent* event) override
    {
        // A left press on the name is kept here. The base handler would ignore the event and let
        // it travel on to the parent.
        m_namePressed = event->button() == Qt::LeftButton && OnName(event->position().toPoint());
        if (!m_namePressed)
            QWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Press and release must both fall on the name, so dragging off it before letting go
        // cancels the click.
        const bool click =
            m_namePressed && event->button() == Qt::LeftButton && OnName(event->position().toPoint());
        m_namePressed = false;
        if (click)
            m_check->click(); // does nothing while the box is disabled
        else
            QWidget::mouseReleaseEvent(event);
    }

private:
    bool OnName(QPoint at) const { return m_name != nullptr && m_name->geometry().contains(at); }

    void Refresh()
    {
        const QString name = QString::fromStdString(Lib::TextEscape::Inert(m_descriptor->FriendlyName()));
        if (m_name)
            m_name->SetFullText(name);
        else
            m_check->setToolTip(Controls::Utils::PlainToolTip(name));
        // setChecked emits toggled just when the state really changes. A tick by the user that
        // comes back as a selection change therefore ends here, without a second round.
        m_check->setChecked(m_descriptor->IsSelected());
    }

    DescriptorPtr m_descriptor;
    QCheckBox* m_check;
    Controls::ElidedLabel* m_name = nullptr;
    bool m_namePressed = false;
    // Declared last, so it is destroyed first, before the descriptor its handler reads.
    Vt::Lib::Subscription m_watch;
};

// Opens the device of a ticked box; the box stays disabled until the opening is over, so the
// device cannot be closed from the list meanwhile.
Vt::Lib::Task<> OpenFromBox(QPointer<QCheckBox> box, ViewModels::IDeviceSelectorVm& viewModel,
                            DescriptorPtr descriptor)
{
    // Box and descriptor are passed by value, so the coroutine has its own copies across the wait.
    // The view model is a reference and must last until the opening ends.
    box->setEnabled(false);
    co_await viewModel.OpenDevice(std::move(descriptor));
    // The row may have been deleted during the wait, for example when the pane changed form; the
    // QPointer is null then.
    if (box)
        box->setEnabled(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText); // notices name devices
    return label;
}

} // namespace

DeviceSelector::DeviceSelector(ViewModels::IDeviceSelectorVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel)
{
    setObjectName(QStringLiteral("DeviceSelector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_filterPanel = new QWidget(this);
    m_filterPanel->setObjectName(QStringLiteral("filterPanel"));
    auto* filterLayout = new QVBoxLayout(m_filterPanel);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    m_filterModes = new Vt::Controls::RadioGroup(m_filterPanel);
    m_filterModes->setObjectName(QStringLiteral("filterModes"));
    m_filterModes->SetOrientation(Qt::Horizontal);
    // The tags are the numbers of DeviceFiltering as text. The binding below selects a radio by
    // the enum's int value and casts the selected tag back, so tags and enum must stay in step.
    m_filterModes->AddRadio(tr("All"), QStringLiteral("0"));
    m_filterModes->AddRadio(tr("By name"), QStringLiteral("1"));
    m_filterModes->AddRadio(tr("By type"), QStringLiteral("2"));
    filterLayout->addWidget(m_filterModes);
    m_nameBox = new QLineEdit(m_filterPanel);
    m_nameBox->setObjectName(QStringLiteral("nameBox"));
    m_nameBox->setPlaceholderText(tr("Part of the device name"));
    m_nameBox->setClearButtonEnabled(true);
    filterLayout->addWidget(m_nameBox);
    m_productList = new QComboBox(m_filterPanel);
    m_productList->setObjectName(QStringLiteral("productList"));
    // The product id travels as item data: the type filter binding finds an entry by it and reads
    // it back from the current one.
    for (const auto& product : m_viewModel.Products())
        m_productList->addItem(QString::fromStdString(product->ProductName()),
                               QVariant::fromValue(product->ProductId()));
    filterLayout->addWidget(m_productList);
    layout->addWidget(m_filterPanel);

    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    auto* buttons = new QHBoxLayout(m_buttonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_refresh = new QToolButton(m_buttonPanel);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_refresh->setText(QString(QChar(0x27F3)));
    m_refresh->setToolTip(tr("Refresh the device list"));
    m_closeSelected = new QPushButton(tr("Close selected"), m_buttonPanel);
    m_closeSelected->setObjectName(QStringLiteral("closeSelectedButton"));
    m_closeAll = new QPushButton(tr("Close all"), m_buttonPanel);
    m_closeAll->setObjectName(QStringLiteral("closeAllButton"));
    buttons->addWidget(m_refresh);
    buttons->addWidget(m_closeSelected);
    buttons->addWidget(m_closeAll);
    buttons->addStretch(1);
    layout->addWidget(m_buttonPanel);

    m_textStatus = MakeLabel(this, "textStatus");
    layout->addWidget(m_textStatus);
    m_notice = MakeLabel(this, "notice");
    QPalette noticePalette = m_notice->palette();
    noticePalette.setColor(QPalette::WindowText, QColor(0xe8, 0x5a, 0x4f));
    m_notice->setPalette(noticePalette);
    layout->addWidget(m_notice);
    m_filterIcon = new QLabel(QString(QChar(0x25BD)), this);
    m_filterIcon->setObjectName(QStringLiteral("filterIcon"));
    m_filterIcon->setToolTip(tr("The list is filtered"));
    m_filterIcon->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_filterIcon);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list host follows the width of the scroll area, and with no horizontal bar a long name
    // has to be shortened instead of scrolled to.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* listHost = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(listHost);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_deviceList = new Vt::Controls::StackPanel(Qt::Vertical, listHost);
    m_deviceList->setObjectName(QStringLiteral("deviceList"));
    listLayout->addWidget(m_deviceList);
    listLayout->addStretch(1);
    scroll->setWidget(listHost);
    layout->addWidget(scroll, 1);

    using Templator = Vt::Controls::Templator<DescriptorPtr>;
    // The source is set without a template; ApplyPaneState supplies the one that builds the rows.
    Templator::SetItemsSource(*m_deviceList, &m_viewModel.FilteredDevices());

    m_bindings.OneWay(m_viewModel, m_viewModel.cIsPaneOpenProperty, [this] { ApplyPaneState(); });
    m_bindings.TwoWay(
        m_viewModel, m_viewModel.cDeviceFilteringProperty,
        [this]
        {
            m_filterModes->SetSelected<int>(static_cast<int>(m_viewModel.DeviceFiltering()));
            ApplyFiltering();
        },
        m_filterModes, &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this] {
            m_viewModel.SetDeviceFiltering(
                static_cast<DeviceFiltering>(m_filterModes->SelectedItem().toInt()));
        });
    m_bindings.OneWay(m_viewModel, m_viewModel.cNameFilterProperty,
                      [this]
                      {
                          const QString text = QString::fromStdString(m_viewModel.NameFilter());
                          // Setting the text moves the cursor to the end, so the box is left alone
                          // while it already holds what the user has just typed.
                          if (m_nameBox->text() != text)
                              m_nameBox->setText(text);
                      });
    m_bindings.TwoWay(
        m_viewModel, m_viewModel.cTypeFilterProperty,
        [this]
        {
            // An unknown id gives -1, which clears the combo box. The signal that follows is
            // stopped by the index test in the other direction, so the stored filter is not
            // overwritten.
            const int index = m_productList->findData(QVariant::fromValue(m_viewModel.TypeFilter()));
            m_productList->setCurrentIndex(index);
        },
        m_productList, &QComboBox::currentIndexChanged,
        [this]
        {
            if (m_productList->currentIndex() >= 0)
                m_viewModel.SetTypeFilter(m_productList->currentData().toUInt());
        });
    m_bindings.OneWay(m_viewModel, m_viewModel.cNoticeProperty,
                      [this]
                      {
                          // The text goes in first; ApplyPaneState then shows or hides the label
                          // according to whether the notice is empty.
                          m_notice->setText(QString::fromStdString(m_viewModel.Notice()));
                          ApplyPaneState();
                      });

    // textEdited reports the user's typing and not setText, so the binding above cannot send its
    // own text back.
    connect(m_nameBox, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_viewModel.SetNameFilter(text.toStdString()); });
    connect(m_refresh, &QToolButton::clicked, this, [this] { m_viewModel.RefreshDiscovery(); });
    connect(m_closeSelected, &QPushButton::clicked, this, [this] { m_viewModel.CloseSelected(); });
    // Closing returns a task that nobody awaits here, so it is handed to Observe.
    connect(m_closeAll, &QPushButton::clicked, this,
            [this] { Platform::UnhandledException::Observe(m_viewModel.CloseAllDevices()); });

    ApplyPaneState();
}

// Detaches from the view model's list while m_deviceList still exists; the child widgets are
// deleted later, by the base destructor.
DeviceSelector::~DeviceSelector()
{
    m_listChanges.Unsubscribe();
    Vt::Controls::Templator<DescriptorPtr>::SetItemsSource(*m_deviceList, nullptr);
}

// A name filter with the pane closed shows the icon. With the pane open the filter controls
// themselves are visible, so it stays hidden.
bool DeviceSelector::FilterIconVisibility(bool isPaneOpen, DeviceFiltering filtering)
{
    return filtering != DeviceFiltering::All && !isPaneOpen;
}

void DeviceSelector::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as minimising and restoring the window.
    // They do not count as loading or unloading.
    if (!event->spontaneous())
        UserControl_Loaded();
}

void DeviceSelector::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        UserControl_Unloaded();
}

void DeviceSelector::UserControl_Loaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Subscribed before the view model loads, so list changes made during loading reach the count.
    // The call at the end covers a load that changes nothing.
    m_listChanges = m_viewModel.FilteredDevices().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&) { DisplayNumberOfDevices(); });
    m_viewModel.OnViewLoaded();
    DisplayNumberOfDevices();
}

void DeviceSelector::UserControl_Unloaded()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_viewModel.OnViewUnloaded();
    m_listChanges.Unsubscribe();
}

// Searches the current rows, so a device that the filter leaves out gives null. The row owns the
// box, so the pointer should not be kept beyond a rebuild of the list.
QCheckBox* DeviceSelector::CheckBoxOf(std::uint64_t danteId) const
{
    for (QWidget* child : m_deviceList->Children())
    {
        auto* box = child->findChild<QCheckBox*>(QStringLiteral("check"));
        if (box && box->property(cDanteIdProperty).toULongLong() == danteId)
            return box;
    }
    return nullptr;
}

QWidget* DeviceSelector::MakeItem(const DescriptorPtr& descriptor, bool openPane)
{
    if (!descriptor)
        return nullptr;
    auto* item = new DeviceItem(descriptor, openPane);
    QCheckBox* box = item->Check();
    // The row is the connection's context, so the connection ends when the row is deleted.
    connect(box, &QCheckBox::toggled, item,
            [this, box, descriptor](bool checked)
            {
                if (checked)
                    CheckBox_Checked(box, descriptor);
                else
                    CheckBox_Unchecked(descriptor);
            });
    return item;
}

void DeviceSelector::DisplayNumberOfDevices()
{
    // The count is that of the filtered list, not of all discovered devices.
    m_textStatus->setText(QString::fromStdString(
        ViewModels::Impl::DeviceSelectorVm::CountText(m_viewModel.FilteredDevices().Count())));
}

void DeviceSelector::ApplyPaneState()
{
    const bool open = m_viewModel.IsPaneOpen();
    m_filterPanel->setVisible(open);
    m_buttonPanel->setVisible(open);
    m_textStatus->setVisible(open);
    m_notice->setVisible(open && !m_viewModel.Notice().empty());
    m_filterIcon->setVisible(FilterIconVisibility(open, m_viewModel.DeviceFiltering()));
    // This method also runs when the notice changes, and the test keeps that from rebuilding the
    // rows. The null check forces the first template even if m_templateOpen already matches the
    // pane.
    if (open != m_templateOpen ||
        Vt::Controls::Templator<DescriptorPtr>::GetDataTemplate(*m_deviceList) == nullptr)
    {
        m_templateOpen = open;
        // A new template makes every box anew; boxes of open devices come up ticked.
        Vt::Controls::Templator<DescriptorPtr>::SetDataTemplate(*m_deviceList,
                                                                [this, open](const DescriptorPtr& descriptor)
                                                                { return MakeItem(descriptor, open); });
    }
}

void DeviceSelector::ApplyFiltering()
{
    const DeviceFiltering filtering = m_viewModel.DeviceFiltering();
    m_nameBox->setVisible(filtering == DeviceFiltering::ByName);
    m_productList->setVisible(filtering == DeviceFiltering::ByType);
    // The icon depends on both the pane and the filter, so it is set here as well as in
    // ApplyPaneState.
    m_filterIcon->setVisible(FilterIconVisibility(m_viewModel.IsPaneOpen(), filtering));
}

void DeviceSelector::CheckBox_Checked(QCheckBox* box, const DescriptorPtr& descriptor)
{
    // An entry that is not an IDeviceDescriptor is left alone: nothing is opened for it.
    if (!dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor*>(descriptor.get()))
        return;
    Platform::UnhandledException::Observe(OpenFromBox(box, m_viewModel, descriptor));
}

void DeviceSelector::CheckBox_Unchecked(const DescriptorPtr& descriptor)
{
    // Unticking acts on the entry itself, not through the view model, and has no task to wait for.
    if (auto* entry = dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor*>(descriptor.get()))
        entry->Deselect();
}

} // namespace Vt::DevicesControl::Views
