#include "app/mainwindow.h"
#include "platform/appearance.h"

#include <QApplication>
#include <vector>

int main(int argc, char *argv[])
{
    // Every window's class names the program as its menu entry does, whatever the executable file is called, so
    // that task bars group the windows under the entry's icon. On X11 the instance part of the class comes from
    // "-name"; elsewhere the option is ignored.
    static char nameOption[] = "-name";
    static char programName[] = "brelk";
    std::vector<char *> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), {nameOption, programName});
    int count = int(args.size());
    args.push_back(nullptr);
    QApplication app(count, args.data());
    Appearance::apply(app);
    Appearance::followDesktop(app);
    MainWindow form;
    if (!form.Form_Load())
        return 0;
    return app.exec();
}
