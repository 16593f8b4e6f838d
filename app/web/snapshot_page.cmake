# snapshot_page.cmake: the snapshot page is the game's page with the snapshot program in place of
# the game's, and without the app's manifest (it is not to be installed or kept offline).
#   cmake -DPAGE=site/index.html -DOUT=snapshot/snapshot.html -P snapshot_page.cmake
file(READ ${PAGE} page)
string(REPLACE "<script src=\"vendaria.js\"></script>" "<script src=\"snapshot.js\"></script>" page "${page}")
string(REGEX REPLACE "<link rel=\"manifest\"[^>]*>\n" "" page "${page}")
file(WRITE ${OUT} "${page}")
