break square.c:5
continue
print result
continue
