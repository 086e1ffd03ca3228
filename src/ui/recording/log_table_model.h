#pragma once

#include <QAbstractTableModel>

#include <string_view>
#include <vector>

#include "recording/log_table.h"

namespace korvix {

// The loaded log as the view's table reads it, a cell at a time: a log of
// millions of records makes no widget, item or text per cell. A record's
// fields show only where the header has a column.
class LogTableModel final : public QAbstractTableModel {
  Q_OBJECT

public:
  explicit LogTableModel(LogTable table, QObject* parent = nullptr)
      : QAbstractTableModel(parent), m_table(std::move(table)) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  LogTable m_table;
  // The table asks for a row's cells one after another: the fields of the
  // row asked for last are kept, so each row is split once.
  mutable std::size_t m_splitrow = 0;
  mutable bool m_split = false;
  mutable std::vector<std::string_view> m_fields;
};

}  // namespace korvix
