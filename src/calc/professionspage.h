#pragma once

#include <QWidget>

// The "Профессии" page: the crafting calculators.
class ProfessionsPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProfessionsPage(QWidget *parent = nullptr);

    // Selects the first profession of each side (the start-up's first step).
    void selectFirstProfessions();
    // Empties the results after every change of page.
    void CalculatorReset();
};
