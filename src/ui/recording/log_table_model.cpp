/*
 * Serves the LogTable to a view a cell at a time. Row and column counts come from the table and
 * its titles. A cell's text comes from its row's raw fields, split once per row and passed through
 * FinishMemFileField.
 */
#include "ui/recording/log_table_model.h"

#include "ui/kit/latin1.h"

namespace korvix {

int LogTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no children, as Qt requires of table models.
  return parent.isValid() ? 0 : static_cast<int>(m_table.RowCount());
}

int LogTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_table.Titles().size());
}

QVariant LogTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  // A row is split again only when it differs from the last row split, or when no row has been
  // split yet.
  if (!m_split || m_splitrow != row) {
    m_table.RawFields(row, m_fields);
    m_splitrow = row;
    m_split = true;
  }
  const auto column = static_cast<std::size_t>(index.column());
  // A record with fewer fields than there are titles shows empty cells after its last field.
  return column < m_fields.size() ? QVariant(ToQString(FinishMemFileField(m_fields[column]))) : QVariant();
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  // Headers are left-aligned whatever the section, including sections past the last title.
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
  return ToQString(m_table.Titles()[static_cast<std::size_t>(section)]);
}

}  // namespace korvix
