// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureListModel.h"

#include <QDialog>
#include <optional>

class FigureGridView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Figures" window: every figure of the current puzzle as a grid of silhouettes with
// number, name, solved mark and best time; a filter, a series choice, a search box and the
// count of solved figures. Enter or a double click chooses a figure, Esc closes, Continue
// chooses the figure where the player left this puzzle last time.
class FigureBrowser : public QDialog {
    Q_OBJECT
public:
    FigureBrowser(const quadrel::FigureStore& figures, const quadrel::Progress& progress,
        std::vector<quadrel::FigureName> names, int currentFigure,
        std::optional<int> continueFigure, QWidget* parent = nullptr);

    FigureListModel* Model() const { return model_; }
    FigureGridView* View() const { return view_; }

signals:
    void FigureChosen(int figure);

private:
    void Choose(int figure);
    void ChooseCurrent();
    void UpdateCount();
    void SelectFigure(int figure);

    FigureListModel* model_ = nullptr;
    FigureGridView* view_ = nullptr;
    QComboBox* shown_ = nullptr;
    QComboBox* series_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* continue_ = nullptr;
    int selectedFigure_ = -1;
    bool chosen_ = false;
};
