// Model libraries compile with cmake/modelguard first on their include path. Every Qt Widgets header includes
// this file, so a widget header included from model code ends the build here.
#error "Model code includes a Qt Widgets header: windows and controls belong in the module's widget library"
