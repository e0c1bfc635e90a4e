#pragma once
// What the bus and input selectors share: a list with one row per item view model, its type name
// above its id, its icon stroked in the selection colour (thicker while selected; on the
// highlighted row in the highlighted text's colour) and its channel name as tooltip, following the items'
// collection and each item's notifications.
#include "vt/lib/Event.h"
#include "vt/lib/IReadOnlyObservableCollection.h"

#include <QIcon>
#include <QListWidget>
#include <QPainterPath>

#include <memory>
#include <vector>

namespace Devices::SolvaneCommon::Views::Mixer
{

class SelectorList : public QListWidget
{
    Q_OBJECT

public:
    // selectedKey and unselectedKey: the brushes of a selected and an unselected item's icon.
    SelectorList(const char* selectedKey, QWidget* parent = nullptr,
                 const char* unselectedKey = "brushTextNormal");

    // An icon of the shape, stroked for a selected or an unselected item.
    QIcon Icon(const QPainterPath& shape, bool selected) const;

protected:
    const char* m_selectedKey;
    const char* m_unselectedKey;
};

// The rows of one collection of items (IBusItemVm or IInputItemVm).
template <typename TItem> class SelectorRows
{
public:
    using Collection = Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<TItem>>;
    using ShapeOf = QPainterPath (*)(const TItem&);

    SelectorRows(SelectorList& list, ShapeOf shapeOf) : m_list(list), m_shapeOf(shapeOf) {}

    // Rows for every item; the caller holds the list's signals while they are made.
    void Fill(const Collection& items)
    {
        m_list.clear();
        m_items = items.Items();
        m_subscriptions.clear();
        for (std::size_t i = 0; i < m_items.size(); ++i)
        {
            const auto& item = *m_items[i];
            auto* row = new QListWidgetItem(QString::fromStdString(item.TypeName()) + QLatin1Char('\n') +
                                                QString::fromStdString(item.Id()),
                                            &m_list);
            row->setToolTip(QString::fromStdString(item.ChannelName()));
            row->setIcon(m_list.Icon(m_shapeOf(item), item.IsSelected()));
            m_subscriptions.push_back(item.PropertyChanged().Subscribe(
                [this, i](std::string_view name)
                {
                    const auto& it = *m_items[i];
                    QListWidgetItem* r = m_list.item(static_cast<int>(i));
                    if (!r)
                        return;
                    if (name.empty() || name == TItem::cChannelNameProperty)
                        r->setToolTip(QString::fromStdString(it.ChannelName()));
                    if (name.empty() || name == TItem::cIsSelectedProperty)
                        r->setIcon(m_list.Icon(m_shapeOf(it), it.IsSelected()));
                }));
        }
    }
    void Clear()
    {
        m_subscriptions.clear();
        m_items.clear();
        m_list.clear();
    }

    const std::vector<std::shared_ptr<TItem>>& Items() const { return m_items; }
    int RowOf(const TItem* item) const
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == item)
                return static_cast<int>(i);
        return -1;
    }

private:
    SelectorList& m_list;
    ShapeOf m_shapeOf;
    std::vector<std::shared_ptr<TItem>> m_items;
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
