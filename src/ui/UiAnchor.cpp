// The screens come later; the library already exists so that the layering
// (core <- ui <- app) is in place and checked by every build.
namespace copybook::ui {
int anchor = 0;
}
