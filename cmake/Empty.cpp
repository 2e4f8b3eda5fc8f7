// Lets a module be declared before its first source file exists.
