// A folder's link check: the folder's library linked whole, with the folders below it and the
// stand-ins of the folders above it. It runs nothing; that it links is the check.
int main() {
  return 0;
}
