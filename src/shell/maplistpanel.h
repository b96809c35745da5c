#pragma once

#include <QDockWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;

namespace tarnwick {

class CTarnwickDoc;
class MapListFilter;
class MapListModel;

// The "Map List" panel: the browse list as a table to sort, filter and jump
// in. It follows the document (a new browse list fills it anew, the current
// map's row is selected) and gives the document its order, so that First,
// Previous, Next and Last walk the rows as shown. Choosing a row asks for that
// map through mapChosen; the window lets the document go there.
class MapListPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit MapListPanel(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // Catches up with the document: shows the panel with a new browse list
    // when browsing starts, hides it when browsing ends (a panel the user has
    // hidden stays hidden while the same list is browsed), and selects the
    // current map's row.
    void SyncWithDocument();

    MapListModel& Model() { return *m_model; }
    QTableView& Table() { return *m_table; }
    QLineEdit& TextFilter() { return *m_text; }
    QComboBox& SizeFilter() { return *m_size; }
    QComboBox& PlayersFilter() { return *m_players; }
    QLabel& StatusLine() { return *m_status; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user chose the row of browse-list entry `browseIndex`.
    void mapChosen(uint16_t browseIndex);
    // The order the document navigates in has changed.
    void navigationOrderChanged();

private:
    void ChooseRow(int proxyRow);
    void SelectCurrentRow();
    void PassOrderToDocument();
    void ApplyQuickFilters();
    void UpdateStatusLine();
    void FitNameColumn();

    CTarnwickDoc& m_doc;
    MapListModel* m_model = nullptr;
    MapListFilter* m_filter = nullptr;
    QTableView* m_table = nullptr;
    QLineEdit* m_text = nullptr;
    QComboBox* m_size = nullptr;
    QComboBox* m_players = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_orderTimer = nullptr;
    uint32_t m_generation = 0;
    int m_shownIndex = -1;  // the browse index whose row was last selected
};

}  // namespace tarnwick
