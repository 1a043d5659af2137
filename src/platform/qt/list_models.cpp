/*
 * Feeds list boxes and list views from copies of the controls' content. Update compares the new
 * content with the copy and resets the model only on a difference; the views then ask for counts,
 * texts and headings again. Texts stay GBK in the copies and become QStrings on each request.
 */
#include "platform/qt/list_models.h"

#include "platform/qt/text.h"

namespace tavrel {

namespace {
bool SameColumns(const std::vector<ListColumn>& a, const std::vector<ListColumn>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].heading != b[i].heading || a[i].format != b[i].format || a[i].width != b[i].width) return false;
  }
  return true;
}
}  // namespace

bool ListBoxModel::Update(const std::vector<std::string>& entries) {
  // A reset makes attached views drop their selection, so equal entries must return before it.
  if (entries == entries_) return false;
  beginResetModel();
  entries_ = entries;
  endResetModel();
  return true;
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: entries sit under the invalid root index, and an entry itself reports no
  // children.
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return QStringFromGbk(entries_[static_cast<size_t>(index.row())]);
}

bool ListViewModel::Update(const CListCtrl& control) {
  // Columns count as content too: a width going from 80 to 100 with the same rows still resets the
  // model.
  if (SameColumns(control.Columns(), columns_) && control.Rows() == rows_) return false;
  beginResetModel();
  columns_ = control.Columns();
  rows_ = control.Rows();
  endResetModel();
  return true;
}

int ListViewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const std::vector<std::string>& row = rows_[static_cast<size_t>(index.row())];
  const size_t column = static_cast<size_t>(index.column());
  // A row may hold fewer texts than there are columns: with three columns and two texts, column 2
  // gives an empty string where indexing would read past the end.
  return column < row.size() ? QStringFromGbk(row[column]) : QString();
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return QStringFromGbk(columns_[static_cast<size_t>(section)].heading);
}

}  // namespace tavrel
