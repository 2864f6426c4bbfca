// The resource library carries only compiled-in data; this unit gives the
// archive a member so every toolchain accepts it.
namespace copybook::resources {
int anchor = 0;
}
