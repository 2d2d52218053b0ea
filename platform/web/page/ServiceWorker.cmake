# Writes the service worker with the list of the served files and a cache
# name made from their contents: cmake -DSITE=... -DFILES=a|b|... -DINPUT=...
# -DOUTPUT=... -P
string(REPLACE "|" ";" files "${FILES}")
set(all "")
set(list "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND all ${hash})
    string(APPEND list "  './${file}',\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "${list}")
configure_file(${INPUT} ${OUTPUT} @ONLY)
