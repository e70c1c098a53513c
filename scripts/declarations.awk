# Lists the routines and tables a C++ file declares or defines at namespace scope, one a line:
#   decl<TAB>namespace::name<TAB>file:line   a declaration (a prototype, or an extern table)
#   def<TAB>namespace::name<TAB>file:line    a definition (a function body, or a table)
# An extern table's declaration has a fourth field, "table".
# Names inside an anonymous namespace get "(anon)" in their namespace. The reading relies on the
# repository's clang-format layout: a namespace member starts at column 0, continuation lines
# and the members of records are indented, and a namespace closes with "}  // namespace".
# Usage: awk -f declarations.awk FILE...

# Prints each declarator of an extern declaration: "extern int a, *b, (&c)[4]".
function externs(s,   i, c, d, part, n, parts, k, name) {
  d = 0; part = ""; n = 0
  for (i = 1; i <= length(s); i++) {
    c = substr(s, i, 1)
    if (c == "(" || c == "[" || c == "{") d++
    if (c == ")" || c == "]" || c == "}") d--
    if (c == "," && d == 0) { parts[++n] = part; part = "" } else part = part c
  }
  parts[++n] = part
  for (k = 1; k <= n; k++) {
    s = parts[k]
    sub(/[[:space:]]*=.*$/, "", s)
    if (match(s, /\([[:space:]]*[&*][[:space:]]*[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\)/)) {
      s = substr(s, RSTART + 1, RLENGTH - 2); gsub(/[&*[:space:]]/, "", s); name = s
    } else {
      while (s ~ /\[[^]]*\][[:space:]]*$/) sub(/[[:space:]]*\[[^]]*\][[:space:]]*$/, "", s)
      if (!match(s, /[A-Za-z_][A-Za-z0-9_]*[[:space:]]*$/)) continue
      name = substr(s, RSTART, RLENGTH); gsub(/[[:space:]]/, "", name)
    }
    print "decl\t" ns "::" name "\t" FILENAME ":" line0 "\ttable"
  }
}

# Classifies one statement that started at column 0.
function flush(   s, name, t) {
  if (stmt == "") return
  s = stmt; stmt = ""
  sub(/^\[\[[^]]*\]\][[:space:]]*/, "", s)
  sub(/^alignas\([^)]*\)[[:space:]]*/, "", s)
  if (s ~ /^(static|inline|constexpr|template|using|typedef|struct|class|enum|union|namespace|static_assert|friend|return|#)/) return
  if (s ~ /^extern "C"/) return
  if (s ~ /\{/) {
    # A function body: the name before the first parenthesis, when that comes before the brace.
    name = substr(s, 1, index(s, "(") - 1)
    if (index(s, "(") > 0 && index(s, "(") < index(s, "{") && name !~ /=/ &&
        match(name, /[A-Za-z_][A-Za-z0-9_]*[[:space:]]*$/)) {
      name = substr(name, RSTART, RLENGTH); gsub(/[[:space:]]/, "", name)
      print "def\t" ns "::" name "\t" FILENAME ":" line0
    }
    return
  }
  if (s ~ /^extern /) {
    sub(/[[:space:]]*;.*$/, "", s)
    externs(s)
    return
  }
  if (s !~ /\(/ || s ~ /^[^(]*=/) {
    # A table or variable, with or without its initialiser.
    t = s; sub(/[[:space:]]*(=.*)?;.*$/, "", t)
    while (t ~ /\[[^]]*\][[:space:]]*$/) sub(/[[:space:]]*\[[^]]*\][[:space:]]*$/, "", t)
    if (match(t, /[A-Za-z_][A-Za-z0-9_]*$/)) print "def\t" ns "::" substr(t, RSTART, RLENGTH) "\t" FILENAME ":" line0
    return
  }
  if (s !~ /\)[[:space:]]*(noexcept)?[[:space:]]*;$/) return
  if (!match(s, /[A-Za-z_][A-Za-z0-9_:~]*[[:space:]]*\(/)) return
  name = substr(s, RSTART, RLENGTH); sub(/[[:space:]]*\($/, "", name)
  if (name ~ /^(operator|if|for|while|switch|sizeof|alignof|decltype|return)$/) return
  print "decl\t" ns "::" name "\t" FILENAME ":" line0
}

FNR == 1 { stmt = ""; ns = "" }
/^namespace [A-Za-z_][A-Za-z0-9_:]* *\{/ { ns = (ns == "" ? $2 : ns "::" $2); next }
/^namespace *\{/ { ns = (ns == "" ? "(anon)" : ns "::(anon)"); next }
/^\}[[:space:]]*\/\/ *namespace/ { sub(/(::)?[^:]*$/, "", ns); stmt = ""; next }
{
  if (stmt != "") {
    if ($0 ~ /^[[:space:]]/ || $0 ~ /^\)/) {
      t = $0; sub(/[[:space:]]*\/\/.*$/, "", t)
      stmt = stmt " " t
      if (t ~ /[;{]/) flush()
      next
    }
    stmt = ""
  }
  if ($0 ~ /^[A-Za-z_[]/) {
    line0 = FNR; stmt = $0
    sub(/[[:space:]]*\/\/.*$/, "", stmt)
    if (stmt ~ /[;{]/) flush()
  }
}
