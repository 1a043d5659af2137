#pragma once
// Item models over the content of list boxes and list views. Each keeps the content it last showed,
// so a refresh that finds the same entries only moves the selection, and a changed list is swapped
// in with one reset however long it is. Texts are converted for display only when a row is drawn.
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace tavrel {

class ListBoxModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // Takes the entries; true when they differed from those shown (the model was reset).
  bool Update(const std::vector<std::string>& entries);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string> entries_;
};

class ListViewModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  bool Update(const CListCtrl& control);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ListColumn> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace tavrel
